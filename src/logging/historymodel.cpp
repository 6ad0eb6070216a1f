/*
 * Serves the readings as a filterable list grouped into day sections. Per reading it keeps aligned
 * columns (serial, day number, value index, folded notes and medication indices, meal), which
 * follow the readings model row for row and are built in slices on a zero-interval timer.
 * refresh() filters through these columns, testing each distinct value and text once, then either
 * swaps in all rows (a filter change) or diffs by serial (a store change), so views get the fewest
 * removals and insertions. Context changes arrive through the context link: readings, coverage,
 * unit, targets and calendar.
 */
#include "historymodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "platform/calendarservice.h"
#include "platform/textfold.h"

#include <QSet>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Chip 0 is All, chips 1 to 3 are the range statuses, and chips 4 to 9 are the meal contexts;
// tapChip and chipSelection subtract these starts to get the enum value.
constexpr int firstStatusChip = 1;
constexpr int firstMealChip = 4;
constexpr int chipCount = 10;

} // namespace

HistoryModel::HistoryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_link(this, [this](ContextChange change) { follow(change); })
{
    // A zero interval runs buildMore as soon as the event loop is free, so one slice is built per
    // turn and the UI stays responsive.
    m_buildTimer.setSingleShot(true);
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, &HistoryModel::buildMore);
}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setSlices(qsizetype first, qsizetype later)
{
    // Clamped to at least 1 so every buildMore call makes progress; 0 becomes 1.
    m_firstSlice = std::max<qsizetype>(first, 1);
    m_laterSlice = std::max<qsizetype>(later, 1);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_context
        || !m_context->readings())
        return {};
    // m_rows maps a list row to the reading's index in the readings model.
    const qint32 source = m_rows.at(index.row());
    // Between a store removal and the next refresh, a row can point past the current readings.
    if (source < 0 || source >= m_columns.size() || source >= m_context->readings()->count())
        return {}; // a row on its way out, whose reading is already gone
    if (role == DayTitleRole)
        return m_dayTitles.value(m_columns.day.at(source));
    return LogEntryListModel::entryData(entryAt(index.row()), role);
}

QHash<int, QByteArray> HistoryModel::roleNames() const
{
    QHash<int, QByteArray> names = LogEntryListModel::entryRoleNames();
    names.insert(DayTitleRole, "dayTitle");
    return names;
}

// Caches one LogEntry for the last row asked, so the many role calls data() makes for a row build
// it once; every change to m_rows resets m_cachedRow to -1. m_clockFormat is set by
// ensureCalendar.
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
    // Disconnected before switching so the old readings model stops feeding these columns.
    if (m_context && m_context->readings())
        disconnect(m_context->readings(), nullptr, this, nullptr);
    m_context = context;
    m_link.link(context);
    if (m_context)
        connectReadings();
    emit contextChanged();
    // Fresh serials, then a full filter pass, since the rows of the old context mean nothing now.
    rebuildEntries(false);
    refresh(Cause::Filter);
}

void HistoryModel::follow(ContextChange change)
{
    switch (change) {
    case ContextChange::Readings: // the change is complete
    case ContextChange::Coverage: // a batch of older readings is in
        // Both mean the columns are already up to date, so only the result is recomputed.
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
        // Same readings, so serials are kept and the diff in refresh keeps rows; every row is
        // marked changed because day titles and clock texts may differ.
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
    // The columns follow the readings row for row; the result is worked out once the change is
    // complete, or once a batch of older readings is in (the context link).
    connect(readings, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { rowsInserted(first, last); });
    connect(readings, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first, int last) { rowsRemoved(first, last); });
    connect(readings, &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex &, int start, int end, const QModelIndex &, int destination) {
            rowsMoved(start, end, destination);
        });
    connect(readings, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            // Rows beyond the built columns are skipped; the slices still to come read them fresh.
            const qsizetype last = std::min<qsizetype>(bottomRight.row(), m_columns.size() - 1);
            for (qsizetype row = topLeft.row(); row <= last; ++row) {
                const quint32 serial = m_columns.serial.at(row);
                // Keeps the row's serial so the diff in refresh keeps the row, and records it as
                // dirty so refresh emits dataChanged for it.
                setEntries(row, 1, &serial);
                m_dirtySerials.append(serial);
            }
            buildToDayEnd();
        });
    connect(readings, &QAbstractItemModel::modelReset, this, [this] { rebuildEntries(false); });
}

// While rows remain to be built, the built ones are the first rows of the list, ending with a
// whole day; a change beyond them is left to the slices still to come.
void HistoryModel::rowsInserted(int first, int last)
{
    const qsizetype n = last - first + 1;
    // True when the columns covered every reading before the insertion. For example, with 100
    // built of 100, one reading inserted at 100 is built too; with 50 built, an insertion at 50 is
    // left to the slices.
    const bool wasWhole = m_columns.size() == m_context->readings()->count() - n;
    if (first < m_columns.size() || (first == m_columns.size() && wasWhole)) {
        m_columns.each([&](auto &column) { column.insert(first, n, {}); });
        setEntries(first, n);
    }
    buildToDayEnd();
}

void HistoryModel::rowsRemoved(int first, int last)
{
    if (first < m_columns.size()) {
        // Clamps the removal to the built rows: with 50 built, removing 48..60 removes 2.
        const qsizetype n = std::min<qsizetype>(last, m_columns.size() - 1) - first + 1;
        m_columns.each([&](auto &column) { column.remove(first, n); });
    }
    buildToDayEnd();
}

void HistoryModel::rowsMoved(int start, int end, int destination)
{
    const qsizetype n = end - start + 1;
    const qsizetype built = m_columns.size();
    const bool whole = built == m_context->readings()->count();
    if (start < built && end >= built) {
        // A move that straddles the built edge cannot be followed row for row, so everything is
        // rebuilt with fresh serials.
        rebuildEntries(false); // never expected: the readings model moves one row at a time
        return;
    }
    // Where the first moved row is now, counted after the move.
    const qsizetype at = destination > start ? destination - n : destination;
    QList<quint32> serials;
    if (start < built) {
        // The moved rows keep their serials, so the diff sees them as one removal and one
        // insertion of the same readings.
        serials = m_columns.serial.mid(start, n);
        m_columns.each([&](auto &column) { column.remove(start, n); });
    }
    if (at < m_columns.size() || whole) {
        m_columns.each([&](auto &column) { column.insert(at, n, {}); });
        // Rows moved in from beyond the built edge have no serials yet and get new ones.
        setEntries(at, n, serials.isEmpty() ? nullptr : serials.constData());
    }
    buildToDayEnd();
}

// Returns true only when the zone or locale changed, or on first use; then it recreates the folder
// and formatters and drops every cache that depends on them.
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
    m_dayByTitle.clear();
    // Makes dayOf's one-day cache match no time, so the next call asks the calendar.
    m_dayStart = m_dayEnd = 0;
    m_folded.clear();
    m_foldedIndex.clear();
    return true;
}

// Built on keepSerials, which rebuilds every column while keeping the row identities only when the
// reading count is unchanged; otherwise fresh serials are given and only the first slice is built.
void HistoryModel::rebuildEntries(bool keepSerials)
{
    // A slice pending from the old columns must not run over the new ones.
    m_buildTimer.stop();
    const QList<quint32> serials = keepSerials ? m_columns.serial : QList<quint32>();
    m_columns.each([](auto &column) { column.clear(); });
    m_values.clear();
    m_valueIndex.clear();
    m_valueText.clear();
    m_valueTexts.clear();
    m_valueTextIndex.clear();
    m_folded.clear();
    m_foldedIndex.clear();
    m_dirtySerials.clear();
    if (!m_context || !m_context->readings())
        return;
    ensureCalendar();
    const AppSettings *settings = m_context->settings();
    m_unit = settings ? settings->unit() : GlucoseUnit::mgdL;
    const qsizetype n = m_context->readings()->count();
    // Old serials can be reused row for row only if the count still matches; then every row is
    // built at once, not in slices.
    if (keepSerials && serials.size() == n) {
        m_columns.each([&](auto &column) { column.resize(n); });
        setEntries(0, n, serials.constData());
        return;
    }
    buildTo(m_firstSlice);
}

// Precondition: every column is already sized to hold from + n. Without `serials` each row takes
// the next serial from the counter, and a missing meal context is stored as -1.
void HistoryModel::setEntries(qsizetype from, qsizetype n, const quint32 *serials)
{
    const GlucoseReading *all = m_context->readings()->readings().constData() + from;
    quint32 *serial = m_columns.serial.data() + from;
    qint32 *day = m_columns.day.data() + from;
    qint32 *value = m_columns.value.data() + from;
    qint32 *notes = m_columns.notes.data() + from;
    qint32 *medication = m_columns.medication.data() + from;
    qint8 *meal = m_columns.meal.data() + from;
    for (qsizetype i = 0; i < n; ++i) {
        const GlucoseReading &reading = all[i];
        serial[i] = serials ? serials[i] : m_nextSerial++;
        day[i] = dayOf(reading.date);
        value[i] = valueOf(reading.valueMgdl);
        notes[i] = foldedOf(reading.notes);
        medication[i] = foldedOf(reading.medication);
        const std::optional<MealContext> context = reading.mealContext();
        meal[i] = context ? qint8(*context) : qint8(-1);
    }
}

void HistoryModel::buildTo(qsizetype end)
{
    const qsizetype built = m_columns.size();
    end = std::min<qsizetype>(end, m_context->readings()->count());
    if (end > built) {
        const qsizetype all = m_context->readings()->count();
        m_columns.each([&](auto &column) {
            if (column.capacity() < end)
                column.reserve(all); // once, for every slice to come
            column.resize(end);
        });
        setEntries(built, end - built);
    }
    buildToDayEnd();
}

void HistoryModel::buildToDayEnd()
{
    if (!m_context || !m_context->readings())
        return;
    const QList<GlucoseReading> &all = m_context->readings()->readings();
    qsizetype built = m_columns.size();
    // Extends the built rows one reading at a time while the next reading falls on the last built
    // day, so the built rows end with a whole day. For example, if a slice ends at 1000 and
    // readings 1000–1003 share the day of 999, building stops at 1004.
    while (built > 0 && built < all.size() && dayOf(all.at(built).date) == m_columns.day.at(built - 1)) {
        m_columns.each([&](auto &column) { column.resize(built + 1); });
        setEntries(built, 1);
        ++built;
    }
    if (building() && !m_buildTimer.isActive())
        m_buildTimer.start();
}

bool HistoryModel::building() const
{
    return m_context && m_context->readings() && m_columns.size() < m_context->readings()->count();
}

void HistoryModel::buildMore()
{
    if (!building())
        return;
    // Intermediate slices do not refresh; the list keeps the earlier result until the last slice
    // is built, then refreshes once.
    buildTo(m_columns.size() + m_laterSlice);
    if (!building())
        refresh(Cause::Store);
}

qint32 HistoryModel::dayOf(const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    // Readings come in date order, so most calls hit the cached bounds of the previous reading's
    // day and skip the calendar.
    if (ms >= m_dayStart && ms < m_dayEnd)
        return m_dayNumber;
    const CalendarService &calendar = m_context->calendar();
    const QDateTime start = calendar.startOfDay(date);
    // The next midnight by the calendar, not 24 hours on: days with a clock change are 23 or 25.
    const QDateTime next = calendar.startOfDay(calendar.addDays(start, 1));
    m_dayStart = start.toMSecsSinceEpoch();
    m_dayEnd = next.toMSecsSinceEpoch();
    // The local date's Julian day numbers the day; titles are stored both ways for
    // sectionSummary's lookup.
    m_dayNumber = qint32(calendar.toLocal(date).date().toJulianDay());
    if (!m_dayTitles.contains(m_dayNumber)) {
        const QString title = m_dayFormat->format(start);
        m_dayTitles.insert(m_dayNumber, title);
        m_dayByTitle.insert(title, m_dayNumber);
    }
    return m_dayNumber;
}

qint32 HistoryModel::valueOf(double mgdl)
{
    quint64 bits = 0;
    // Keyed by the double's bit pattern, so each distinct value is stored and formatted once.
    std::memcpy(&bits, &mgdl, sizeof bits);
    if (const auto it = m_valueIndex.constFind(bits); it != m_valueIndex.cend())
        return it.value();
    const auto index = qint32(m_values.size());
    m_values.append(mgdl);
    // Values whose texts come out equal share one text index, so each text is searched once.
    m_valueText.append(valueTextOf(formatGlucose(mgdl, m_unit, false)));
    m_valueIndex.insert(bits, index);
    return index;
}

qint32 HistoryModel::valueTextOf(const QString &text)
{
    qint32 index = m_valueTextIndex.value(text, -1);
    if (index < 0) {
        index = qint32(m_valueTexts.size());
        m_valueTexts.append(text);
        m_valueTextIndex.insert(text, index);
    }
    return index;
}

qint32 HistoryModel::foldedOf(const std::optional<QString> &text)
{
    // -1 stands for no text; both absent and empty notes get it.
    if (!text || text->isEmpty())
        return -1;
    if (const auto it = m_foldedIndex.constFind(*text); it != m_foldedIndex.cend())
        return it.value();
    const auto index = qint32(m_folded.size());
    // Stores the folded form but keys the index by the original text.
    m_folded.append(m_folder->fold(*text));
    m_foldedIndex.insert(*text, index);
    return index;
}

void HistoryModel::settingsChanged()
{
    const AppSettings *settings = m_context->settings();
    // On a unit change the values stay and only their texts are rebuilt and reindexed; a change of
    // targets needs nothing here, since refresh classifies anew.
    if (settings->unit() != m_unit) {
        m_unit = settings->unit();
        m_valueTexts.clear();
        m_valueTextIndex.clear();
        for (qsizetype v = 0; v < m_values.size(); ++v)
            m_valueText[v] = valueTextOf(formatGlucose(m_values.at(v), m_unit, false));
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
    // Tapping the selected chip clears it; only one meal and one status can be chosen at a time.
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
    // Chip 2 toggles RangeStatus 1 and chip 5 toggles MealContext 1; numbers outside 0..9 do
    // nothing.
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
    // Four empty strings for All and the status chips, then one icon per meal.
    QStringList symbols(firstMealChip);
    for (const MealContext meal : allMealContexts)
        symbols.append(icon(meal));
    return symbols;
}

QList<bool> HistoryModel::chipSelection() const
{
    QList<bool> selected(chipCount, false);
    // All is shown selected whenever no chip filter is set, whatever the search.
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
    // The day's average is sum / count, so 3 readings summing 360 show "3 · avg 120" in mg/dL.
    return tr("%1 · avg %2")
        .arg(QString::number(section.count), formatGlucose(section.sum / section.count, m_unit, false));
}

QString HistoryModel::sectionSummary(const QString &title) const
{
    const auto day = m_dayByTitle.constFind(title);
    if (day == m_dayByTitle.cend())
        return {};
    // The sections run from the latest day to the earliest.
    const auto it = std::lower_bound(m_sections.cbegin(), m_sections.cend(), day.value(),
        [](const Section &section, qint32 d) { return section.day > d; });
    return it == m_sections.cend() || it->day != day.value() ? QString() : summary(*it);
}

QString HistoryModel::readingId(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_context || !m_context->readings())
        return {};
    // The reading's id as an uppercase UUID without braces.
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
    // Rows are about to change, so the cached entry may belong to another reading.
    m_cachedRow = -1;
    const ReadingsModel *readings = m_context ? m_context->readings() : nullptr;
    if (readings && m_columns.size() > readings->count())
        rebuildEntries(true); // never expected; a result over misaligned columns would be wrong

    // Into the buffers of the result before last, whose memory is still there: fresh pages for
    // half a million rows would cost more than the filter itself.
    QList<qint32> rows = std::exchange(m_spareRows, {});
    QList<quint32> serials = std::exchange(m_spareSerials, {});
    rows.clear();
    serials.clear();
    QList<Section> sections;
    if (readings) {
        const AppSettings *settings = m_context->settings();
        const double low = settings ? settings->targetLow() : defaultTargetLow;
        const double high = settings ? settings->targetHigh() : defaultTargetHigh;
        const bool searching = !m_search.isEmpty();
        // Each distinct value and text is tested once; the readings only look up the answers. Of
        // a value: 0 fails, 1 passes when the notes or the medication match, 2 passes.
        QList<quint8> valuePasses(m_values.size());
        {
            // Without a search every text matches, so every value passes as 0 or 2 and the empty
            // foldedMatches is never read.
            QList<bool> textMatches(m_valueTexts.size(), true);
            if (searching) {
                for (qsizetype t = 0; t < m_valueTexts.size(); ++t)
                    textMatches[t] = m_valueTexts.at(t).contains(m_search);
            }
            for (qsizetype v = 0; v < m_values.size(); ++v) {
                // A value outside the status filter fails whatever the search.
                if (m_filterStatus && classify(m_values.at(v), low, high) != *m_filterStatus)
                    valuePasses[v] = 0;
                else
                    valuePasses[v] = textMatches.at(m_valueText.at(v)) ? 2 : 1;
            }
        }
        QList<bool> foldedMatches;
        if (searching) {
            const QString needle = m_folder->fold(m_search);
            foldedMatches.reserve(m_folded.size());
            for (const QString &text : std::as_const(m_folded))
                foldedMatches.append(text.contains(needle));
        }
        // -1 means no meal filter.
        const qint8 meal = m_filterMeal ? qint8(*m_filterMeal) : qint8(-1);
        const quint8 *passes = valuePasses.constData();
        const bool *folded = foldedMatches.constData();
        const quint32 *serialAt = m_columns.serial.constData();
        const qint32 *dayAt = m_columns.day.constData();
        const qint32 *valueAt = m_columns.value.constData();
        const qint32 *notesAt = m_columns.notes.constData();
        const qint32 *medicationAt = m_columns.medication.constData();
        const qint8 *mealAt = m_columns.meal.constData();
        const double *values = m_values.constData();

        // One pass filters and groups: the rows come in date order, so a day's rows follow each
        // other.
        const qsizetype candidates = narrow && cause == Cause::Filter ? m_rows.size() : m_columns.size();
        rows.resize(candidates);
        serials.resize(candidates);
        qint32 *row = rows.data();
        quint32 *serial = serials.data();
        Section section;
        // No real day equals this, so the first row taken opens a section.
        section.day = std::numeric_limits<qint32>::min();
        const auto take = [&](qint32 i) {
            const qint32 day = dayAt[i];
            if (day != section.day) {
                if (section.count > 0)
                    sections.append(section);
                // The section's first row is its index in the new rows, used below to cut the
                // oldest day.
                section = Section { {}, int(row - rows.constData()), 0, 0, day };
            }
            ++section.count;
            section.sum += values[valueAt[i]];
            *row++ = i;
            *serial++ = serialAt[i];
        };
        const auto test = [&](qint32 i) {
            if (meal >= 0 && mealAt[i] != meal)
                return;
            const quint8 pass = passes[valueAt[i]];
            if (pass == 2
                || (pass == 1
                    && ((notesAt[i] >= 0 && folded[notesAt[i]])
                        || (medicationAt[i] >= 0 && folded[medicationAt[i]]))))
                take(i);
        };
        if (narrow && cause == Cause::Filter) {
            for (const qint32 i : std::as_const(m_rows))
                test(i);
        } else {
            for (qint32 i = 0; i < qint32(candidates); ++i)
                test(i);
        }
        if (section.count > 0)
            sections.append(section);
        rows.resize(row - rows.constData());
        serials.resize(rows.size());

        // While older readings are still loading, the last built day may be incomplete: if the
        // store does not cover that day's start, its section and rows are dropped.
        if (!readings->olderLoaded() && !building() && m_columns.size() > 0) {
            // The oldest loaded day may have readings still to come: its rows, count and average
            // wait until it is whole.
            const CalendarService &calendar = m_context->calendar();
            if (!readings->covers(calendar.startOfDay(readings->readings().constLast().date))
                && !sections.isEmpty() && sections.constLast().day == m_columns.day.constLast()) {
                rows.resize(sections.constLast().first);
                serials.resize(rows.size());
                sections.removeLast();
            }
        }
        for (Section &s : sections)
            s.title = m_dayTitles.value(s.day);
    }

    const int countBefore = count();
    // A filter change replaces every row; a store change is diffed by serial below.
    if (cause == Cause::Filter) {
        // Every row out, then the new ones in, rather than a reset: the view then takes the items
        // of the rows it showed for the new ones instead of building them again.
        if (!m_rows.isEmpty()) {
            beginRemoveRows({}, 0, int(m_rows.size()) - 1);
            m_rows.clear();
            m_rowSerials.clear();
            m_cachedRow = -1; // the tester, or a view, may have asked for a row on its way out
            endRemoveRows();
        }
        if (!rows.isEmpty()) {
            beginInsertRows({}, 0, int(rows.size()) - 1);
            m_rows.swap(rows);
            m_rowSerials.swap(serials);
            m_cachedRow = -1;
            endInsertRows();
        } else {
            m_rows.swap(rows);
            m_rowSerials.swap(serials);
        }
        m_cachedRow = -1;
        emit restarted();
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
        // Bounded by what the prefix left, so the two never claim the same row.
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
            // After the removal m_rows holds exactly the prefix and the suffix; the new list is
            // that plus the inserted rows, so a swap completes it.
            m_rows.swap(rows);
            m_rowSerials.swap(serials);
            m_cachedRow = -1;
            endInsertRows();
        } else {
            m_rows.swap(rows);
            m_rowSerials.swap(serials);
        }
        m_cachedRow = -1;
        // A unit, target or calendar change re-announces every row; otherwise only rows whose
        // readings changed.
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
    m_spareRows = std::move(rows);
    m_spareSerials = std::move(serials);

    m_sections = std::move(sections);
    // Bumped on every refresh so bindings that read sections by revision re-read them even when
    // the titles are equal.
    ++m_sectionsRevision;
    emit sectionsChanged();
    // Until every reading is in and worked out, neither empty state can be known to be true: the
    // list (or only its loading line) shows instead.
    const bool complete = !readings || (readings->olderLoaded() && !building());
    // Neither empty state is shown until the readings are fully loaded and built; until then the
    // list shows.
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

void HistoryModel::setBodyState(BodyState state)
{
    if (state == m_bodyState)
        return;
    m_bodyState = state;
    emit bodyStateChanged();
}
