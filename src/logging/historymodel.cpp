#include "historymodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "platform/calendarservice.h"
#include "platform/textfold.h"

#include <QSet>
#include <cstring>

namespace {

constexpr int firstStatusChip = 1;
constexpr int firstMealChip = 4;
constexpr int chipCount = 10;

} // namespace

HistoryModel::HistoryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_link(this, [this](ContextChange change) { follow(change); })
{ }

HistoryModel::~HistoryModel() = default;

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_context
        || !m_context->readings())
        return {};
    const qint32 source = m_rows.at(index.row());
    if (source < 0 || source >= m_entries.size() || source >= m_context->readings()->count())
        return {}; // a row on its way out, whose reading is already gone
    if (role == DayTitleRole)
        return m_dayTitles.value(m_entries.at(source).day);
    return LogEntryListModel::entryData(entryAt(index.row()), role);
}

QHash<int, QByteArray> HistoryModel::roleNames() const
{
    QHash<int, QByteArray> names = LogEntryListModel::entryRoleNames();
    names.insert(DayTitleRole, "dayTitle");
    return names;
}

const LogEntry &HistoryModel::entryAt(int row) const
{
    if (m_cachedRow != row) {
        const AppSettings *settings = m_context->settings();
        const double low = settings ? settings->targetLow() : defaultTargetLow;
        const double high = settings ? settings->targetHigh() : defaultTargetHigh;
        m_cachedEntry = LogEntry::make(
            m_context->readings()->readings().at(m_rows.at(row)), m_unit, low, high, *m_clockFormat);
        m_cachedRow = row;
    }
    return m_cachedEntry;
}

void HistoryModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    if (m_context && m_context->readings())
        disconnect(m_context->readings(), nullptr, this, nullptr);
    m_context = context;
    m_link.link(context);
    if (m_context)
        connectReadings();
    emit contextChanged();
    rebuildEntries(false);
    refresh(Cause::Filter);
}

void HistoryModel::follow(ContextChange change)
{
    switch (change) {
    case ContextChange::Readings: // the change is complete
    case ContextChange::Coverage: // a batch of older readings is in
        refresh(Cause::Store);
        return;
    case ContextChange::Unit:
    case ContextChange::Targets:
        settingsChanged();
        return;
    case ContextChange::Calendar:
        // Midnight changes nothing here; a new zone or locale moves readings between days.
        if (!ensureCalendar())
            return;
        rebuildEntries(true);
        m_allRowsChanged = true;
        refresh(Cause::Store);
        return;
    }
}

void HistoryModel::connectReadings()
{
    ReadingsModel *readings = m_context->readings();
    if (!readings)
        return;
    // The entries follow the readings row for row; the result is worked out once the change is
    // complete, or once a batch of older readings is in (the context link).
    connect(readings, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { insertEntries(first, last); });
    connect(readings, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first, int last) { m_entries.remove(first, last - first + 1); });
    connect(readings, &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex &, int start, int end, const QModelIndex &, int destination) {
            const int n = end - start + 1;
            const QList<Entry> moved = m_entries.mid(start, n);
            m_entries.remove(start, n);
            const int at = destination > start ? destination - n : destination;
            m_entries.insert(at, n, Entry {});
            std::copy(moved.cbegin(), moved.cend(), m_entries.begin() + at);
        });
    connect(readings, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            const QList<GlucoseReading> &all = m_context->readings()->readings();
            for (int row = topLeft.row(); row <= bottomRight.row() && row < m_entries.size(); ++row) {
                const quint32 serial = m_entries.at(row).serial;
                m_entries[row] = makeEntry(all.at(row), serial);
                m_dirtySerials.append(serial);
            }
        });
    connect(readings, &QAbstractItemModel::modelReset, this, [this] { rebuildEntries(false); });
}

bool HistoryModel::ensureCalendar()
{
    const CalendarService &calendar = m_context->calendar();
    const QByteArray zone = calendar.timeZone().id();
    const QString locale = calendar.localeName();
    if (m_folder && zone == m_zone && locale == m_locale)
        return false;
    m_zone = zone;
    m_locale = locale;
    m_folder = std::make_unique<TextFolder>(locale);
    // Full month, day and year: "December 12, 2026".
    m_dayFormat = std::make_unique<SkeletonFormatter>(calendar.formatter(QStringLiteral("yMMMMd")));
    m_clockFormat = std::make_unique<SkeletonFormatter>(calendar.formatter(QStringLiteral("jm")));
    m_dayTitles.clear();
    m_dayStart = m_dayEnd = 0;
    m_folded.clear();
    m_foldedIndex.clear();
    return true;
}

void HistoryModel::rebuildEntries(bool keepSerials)
{
    const QList<Entry> old = keepSerials ? m_entries : QList<Entry>();
    m_entries.clear();
    m_valueTexts.clear();
    m_valueTextIndex.clear();
    m_valueTextByBits.clear();
    m_folded.clear();
    m_foldedIndex.clear();
    m_dirtySerials.clear();
    if (!m_context || !m_context->readings())
        return;
    ensureCalendar();
    const AppSettings *settings = m_context->settings();
    m_unit = settings ? settings->unit() : GlucoseUnit::mgdL;
    const QList<GlucoseReading> &all = m_context->readings()->readings();
    m_entries.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i)
        m_entries.append(makeEntry(all.at(i), i < old.size() ? old.at(i).serial : m_nextSerial++));
}

void HistoryModel::insertEntries(int first, int last)
{
    const QList<GlucoseReading> &all = m_context->readings()->readings();
    const int n = last - first + 1;
    if (first == m_entries.size())
        m_entries.reserve(m_entries.size() + n);
    m_entries.insert(first, n, Entry {});
    for (int row = first; row <= last; ++row)
        m_entries[row] = makeEntry(all.at(row), m_nextSerial++);
}

HistoryModel::Entry HistoryModel::makeEntry(const GlucoseReading &reading, quint32 serial)
{
    Entry e;
    e.serial = serial;
    e.valueMgdl = reading.valueMgdl;
    e.day = dayOf(reading.date);
    e.valueText = valueTextOf(reading.valueMgdl);
    e.notes = foldedOf(reading.notes);
    e.medication = foldedOf(reading.medication);
    if (const std::optional<MealContext> meal = reading.mealContext())
        e.meal = qint8(*meal);
    return e;
}

qint32 HistoryModel::dayOf(const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    if (ms >= m_dayStart && ms < m_dayEnd)
        return m_dayNumber;
    const CalendarService &calendar = m_context->calendar();
    const QDateTime start = calendar.startOfDay(date);
    // The next midnight by the calendar, not 24 hours on: days with a clock change are 23 or 25.
    const QDateTime next = calendar.startOfDay(calendar.addDays(start, 1));
    m_dayStart = start.toMSecsSinceEpoch();
    m_dayEnd = next.toMSecsSinceEpoch();
    m_dayNumber = qint32(calendar.toLocal(date).date().toJulianDay());
    if (!m_dayTitles.contains(m_dayNumber))
        m_dayTitles.insert(m_dayNumber, m_dayFormat->format(start));
    return m_dayNumber;
}

qint32 HistoryModel::valueTextOf(double mgdl)
{
    quint64 bits = 0;
    std::memcpy(&bits, &mgdl, sizeof bits);
    if (const auto it = m_valueTextByBits.constFind(bits); it != m_valueTextByBits.cend())
        return it.value();
    const QString text = formatGlucose(mgdl, m_unit, false);
    qint32 index = m_valueTextIndex.value(text, -1);
    if (index < 0) {
        index = qint32(m_valueTexts.size());
        m_valueTexts.append(text);
        m_valueTextIndex.insert(text, index);
    }
    m_valueTextByBits.insert(bits, index);
    return index;
}

qint32 HistoryModel::foldedOf(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return -1;
    if (const auto it = m_foldedIndex.constFind(*text); it != m_foldedIndex.cend())
        return it.value();
    const auto index = qint32(m_folded.size());
    m_folded.append(m_folder->fold(*text));
    m_foldedIndex.insert(*text, index);
    return index;
}

void HistoryModel::settingsChanged()
{
    const AppSettings *settings = m_context->settings();
    if (settings->unit() != m_unit) {
        m_unit = settings->unit();
        m_valueTexts.clear();
        m_valueTextIndex.clear();
        m_valueTextByBits.clear();
        for (Entry &e : m_entries)
            e.valueText = valueTextOf(e.valueMgdl);
    }
    m_allRowsChanged = true;
    refresh(Cause::Store);
}

void HistoryModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    const QString before = m_search;
    m_search = search;
    emit searchChanged();
    // Whatever contains the longer text contains the shorter one, after folding too, as long as
    // the folded longer text still contains the folded shorter one (an accent typed after its
    // letter joins it under NFC, and then it does not).
    const bool narrow = !before.isEmpty() && search.contains(before) && m_folder
        && m_folder->fold(search).contains(m_folder->fold(before));
    refresh(Cause::Filter, narrow);
}

void HistoryModel::toggleMeal(MealContext meal)
{
    m_filterMeal = m_filterMeal == meal ? std::nullopt : std::optional(meal);
    emit filtersChanged();
    refresh(Cause::Filter);
}

void HistoryModel::toggleStatus(RangeStatus status)
{
    m_filterStatus = m_filterStatus == status ? std::nullopt : std::optional(status);
    emit filtersChanged();
    refresh(Cause::Filter);
}

void HistoryModel::clearFilters()
{
    const bool filters = m_filterMeal || m_filterStatus;
    const bool search = !m_search.isEmpty();
    if (!filters && !search)
        return;
    m_filterMeal.reset();
    m_filterStatus.reset();
    m_search.clear();
    if (filters)
        emit filtersChanged();
    if (search)
        emit searchChanged();
    refresh(Cause::Filter);
}

void HistoryModel::tapChip(int chip)
{
    if (chip == 0)
        clearFilters();
    else if (chip >= firstStatusChip && chip < firstMealChip)
        toggleStatus(RangeStatus(chip - firstStatusChip));
    else if (chip >= firstMealChip && chip < chipCount)
        toggleMeal(MealContext(chip - firstMealChip));
}

QStringList HistoryModel::chipTitles()
{
    QStringList titles { tr("All"), label(RangeStatus::low), label(RangeStatus::inRange),
        label(RangeStatus::high) };
    for (const MealContext meal : allMealContexts)
        titles.append(label(meal));
    return titles;
}

QStringList HistoryModel::chipSymbols()
{
    QStringList symbols(firstMealChip);
    for (const MealContext meal : allMealContexts)
        symbols.append(icon(meal));
    return symbols;
}

QList<bool> HistoryModel::chipSelection() const
{
    QList<bool> selected(chipCount, false);
    selected[0] = !m_filterMeal && !m_filterStatus;
    if (m_filterStatus)
        selected[firstStatusChip + int(*m_filterStatus)] = true;
    if (m_filterMeal)
        selected[firstMealChip + int(*m_filterMeal)] = true;
    return selected;
}

QString HistoryModel::emptyMessage() const
{
    switch (m_bodyState) {
    case BodyState::NoReadings:
        return tr("Your logged readings will appear here.");
    case BodyState::NothingMatches:
        return tr("No readings match these filters.");
    case BodyState::List:
        break;
    }
    return {};
}

QString HistoryModel::emptyAction() const
{
    return m_bodyState == BodyState::NothingMatches ? tr("Clear filters") : QString();
}

QString HistoryModel::summary(const Section &section) const
{
    if (section.count <= 0)
        return {};
    return tr("%1 · avg %2")
        .arg(QString::number(section.count), formatGlucose(section.sum / section.count, m_unit, false));
}

QString HistoryModel::sectionSummary(const QString &title) const
{
    const int section = m_sectionByTitle.value(title, -1);
    return section < 0 ? QString() : summary(m_sections.at(section));
}

QString HistoryModel::readingId(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_context || !m_context->readings())
        return {};
    return m_context->readings()->readings().at(m_rows.at(row)).id.toString(QUuid::WithoutBraces).toUpper();
}

bool HistoryModel::deleteRow(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_context || !m_context->readings())
        return false;
    ReadingsModel *readings = m_context->readings();
    // No confirmation, no feedback and no widget refresh on this path: the snapshot catches up at
    // its next refresh.
    return readings->remove(readings->readings().at(m_rows.at(row)).id);
}

void HistoryModel::refresh(Cause cause, bool narrow)
{
    m_cachedRow = -1;
    const ReadingsModel *readings = m_context ? m_context->readings() : nullptr;
    if (readings && m_entries.size() != readings->count())
        rebuildEntries(true); // never expected; a result over misaligned entries would be wrong

    QList<qint32> rows;
    QList<quint32> serials;
    if (readings) {
        const AppSettings *settings = m_context->settings();
        const double low = settings ? settings->targetLow() : defaultTargetLow;
        const double high = settings ? settings->targetHigh() : defaultTargetHigh;
        const bool searching = !m_search.isEmpty();
        // Each distinct text is tested once; the readings only look up their texts' answers.
        QList<bool> valueMatches;
        QList<bool> foldedMatches;
        if (searching) {
            valueMatches.reserve(m_valueTexts.size());
            for (const QString &text : std::as_const(m_valueTexts))
                valueMatches.append(text.contains(m_search));
            const QString needle = m_folder->fold(m_search);
            foldedMatches.reserve(m_folded.size());
            for (const QString &text : std::as_const(m_folded))
                foldedMatches.append(text.contains(needle));
        }
        const int meal = m_filterMeal ? int(*m_filterMeal) : -1;
        const std::optional<RangeStatus> status = m_filterStatus;
        const Entry *entries = m_entries.constData();
        const auto passes = [&](qint32 i) {
            const Entry &e = entries[i];
            if (meal >= 0 && e.meal != meal)
                return false;
            if (status && classify(e.valueMgdl, low, high) != *status)
                return false;
            if (!searching)
                return true;
            return valueMatches.at(e.valueText) || (e.notes >= 0 && foldedMatches.at(e.notes))
                || (e.medication >= 0 && foldedMatches.at(e.medication));
        };
        if (narrow && cause == Cause::Filter) {
            rows.reserve(m_rows.size());
            for (const qint32 i : std::as_const(m_rows)) {
                if (passes(i))
                    rows.append(i);
            }
        } else {
            rows.reserve(m_entries.size());
            for (qint32 i = 0; i < qint32(m_entries.size()); ++i) {
                if (passes(i))
                    rows.append(i);
            }
        }
        if (!readings->olderLoaded() && !m_entries.isEmpty()) {
            // The oldest loaded day may have readings still to come: its rows, count and average
            // wait until it is whole.
            const CalendarService &calendar = m_context->calendar();
            const qint32 oldest = m_entries.constLast().day;
            if (!readings->covers(calendar.startOfDay(readings->readings().constLast().date))) {
                while (!rows.isEmpty() && entries[rows.constLast()].day == oldest)
                    rows.removeLast();
            }
        }
        serials.resize(rows.size());
        quint32 *serial = serials.data();
        for (const qint32 i : std::as_const(rows))
            *serial++ = entries[i].serial;
    }

    const int countBefore = count();
    if (cause == Cause::Filter) {
        beginResetModel();
        m_rows = std::move(rows);
        m_rowSerials = std::move(serials);
        endResetModel();
    } else {
        // Rows kept before and after the change stay where they are; only what lies between is
        // removed and inserted, so the list does not jump when one reading goes or comes.
        const qsizetype oldN = m_rowSerials.size();
        const qsizetype newN = serials.size();
        const quint32 *before = m_rowSerials.constData();
        const quint32 *after = serials.constData();
        qsizetype prefix = 0;
        while (prefix < oldN && prefix < newN && before[prefix] == after[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < oldN - prefix && suffix < newN - prefix
            && before[oldN - 1 - suffix] == after[newN - 1 - suffix])
            ++suffix;
        // The kept rows point at their readings' new places before anyone looks at them.
        for (qsizetype i = 0; i < prefix; ++i)
            m_rows[i] = rows.at(i);
        for (qsizetype i = 0; i < suffix; ++i)
            m_rows[oldN - 1 - i] = rows.at(newN - 1 - i);
        const qsizetype removed = oldN - prefix - suffix;
        const qsizetype inserted = newN - prefix - suffix;
        if (removed > 0) {
            beginRemoveRows({}, int(prefix), int(prefix + removed - 1));
            m_rows.remove(prefix, removed);
            m_rowSerials.remove(prefix, removed);
            m_cachedRow = -1; // the tester, or a view, may have asked for a row while it moved
            endRemoveRows();
        }
        if (inserted > 0) {
            beginInsertRows({}, int(prefix), int(prefix + inserted - 1));
            m_rows = std::move(rows);
            m_rowSerials = std::move(serials);
            m_cachedRow = -1;
            endInsertRows();
        } else {
            m_rows = std::move(rows);
            m_rowSerials = std::move(serials);
        }
        m_cachedRow = -1;
        if (!m_rows.isEmpty() && m_allRowsChanged) {
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        } else if (!m_dirtySerials.isEmpty() && !m_rows.isEmpty()) {
            const QSet<quint32> dirty(m_dirtySerials.cbegin(), m_dirtySerials.cend());
            for (qsizetype row = 0; row < m_rowSerials.size(); ++row) {
                if (dirty.contains(m_rowSerials.at(row)))
                    emit dataChanged(index(int(row)), index(int(row)));
            }
        }
    }
    m_allRowsChanged = false;
    m_dirtySerials.clear();

    regroup();
    // Until every reading is in, neither empty state can be known to be true: the list (or only
    // its loading line) shows instead.
    const bool complete = !readings || readings->olderLoaded();
    if (!readings || (readings->count() == 0 && complete))
        setBodyState(BodyState::NoReadings);
    else
        setBodyState(m_rows.isEmpty() && complete ? BodyState::NothingMatches : BodyState::List);
    if (count() != countBefore)
        emit countChanged();
    if (complete != m_complete) {
        m_complete = complete;
        emit completeChanged();
    }
}

void HistoryModel::regroup()
{
    m_sections.clear();
    m_sectionByTitle.clear();
    const Entry *entries = m_entries.constData();
    const qint32 *rows = m_rows.constData();
    const qsizetype n = m_rows.size();
    qsizetype row = 0;
    while (row < n) {
        const qint32 day = entries[rows[row]].day;
        Section section { m_dayTitles.value(day), int(row), 0, 0 };
        for (; row < n && entries[rows[row]].day == day; ++row)
            section.sum += entries[rows[row]].valueMgdl;
        section.count = int(row) - section.first;
        m_sectionByTitle.insert(section.title, int(m_sections.size()));
        m_sections.append(std::move(section));
    }
    ++m_sectionsRevision;
    emit sectionsChanged();
}

void HistoryModel::setBodyState(BodyState state)
{
    if (state == m_bodyState)
        return;
    m_bodyState = state;
    emit bodyStateChanged();
}
