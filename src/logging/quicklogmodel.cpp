/*
 * The quick-log sheet's model: it loads either a reading to edit or a preset value for a new one,
 * holds the form's fields, and writes the result through the readings model. load() must run once
 * the context, its settings and its readings exist; componentComplete() calls it, and m_loaded
 * keeps it to a single run. Date, clock and month-picker texts all come from the context's
 * calendar, through formatters, wheel data and weekday names built on first use and dropped when
 * the context changes. The value is held in the display unit and turned into mg/dL only when
 * saved. After a successful write the widget snapshot is refreshed and closeRequested is emitted;
 * after a failed one the sheet stays open with an error text.
 */
#include "quicklogmodel.h"

#include "data/appsettings.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "health/healthkitmanager.h"
#include "platform/calendarservice.h"
#include "platform/haptics.h"
#include "ui/appcontext.h"
#include "widgetbridge/snapshotwriter.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QVariantMap>
#include <cmath>

// Only warnings and above are logged by default; debug and info messages in this category stay off
// unless enabled.
Q_LOGGING_CATEGORY(lcQuickLog, "tivanel.logging", QtWarningMsg)

namespace {

// A free function in an anonymous namespace has no class translation context, so every text here
// is looked up under the sheet's context.
QString tr(const char *text)
{
    return QCoreApplication::translate("QuickLogSheet", text);
}

// Per unit: the value a new reading starts at, the lowest and highest value accepted from the
// slider, stepper or keyboard, and one stepper step.
struct UnitConstants {
    double preset;
    double lower;
    double upper;
    double step;
};

// Every unit other than mmol/L gets the mg/dL set.
UnitConstants constantsFor(GlucoseUnit unit)
{
    if (unit == GlucoseUnit::mmolL)
        return { 6.1, 0.6, 33.3, 0.1 };
    return { 110, 10, 600, 1 };
}

} // namespace

QuickLogModel::QuickLogModel(QObject *parent)
    : QObject(parent)
{
    // The picker marks the day of the reading, so it follows every change of the date.
    connect(this, &QuickLogModel::dateChanged, this, &QuickLogModel::pickerChanged);
}

QuickLogModel::~QuickLogModel() = default;

// The cached formatters, clock wheels and weekday names all come from the old context's calendar;
// clearing them makes the next read rebuild them from the new one. The loaded fields are not read
// again.
void QuickLogModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    m_dateFormat.reset();
    m_timeFormat.reset();
    m_monthFormat.reset();
    m_dayFormat.reset();
    m_wheels.reset();
    m_weekdays.reset();
    emit contextChanged();
}

void QuickLogModel::setEditingId(const QString &id)
{
    if (m_editingId == id)
        return;
    m_editingId = id;
    emit editingIdChanged();
}

// Runs after QML has set the declared properties, so editingId and context are already in place
// when load() reads them.
void QuickLogModel::componentComplete()
{
    load();
}

// Returns without setting m_loaded while a dependency is missing, so a later call can still load.
void QuickLogModel::load()
{
    if (m_loaded || !m_context || !m_context->settings() || !m_context->readings())
        return;
    m_loaded = true;
    m_unit = m_context->settings()->unit();
    m_date = m_context->calendar().now();

    // An id that no longer resolves falls through to the new-reading path with the preset value.
    if (!m_editingId.isEmpty()) {
        m_editing = m_context->readings()->reading(QUuid::fromString(m_editingId));
        if (!m_editing)
            qCWarning(lcQuickLog) << "reading to edit is gone; logging a new one instead";
    }

    if (!m_editing) {
        m_value = constantsFor(m_unit).preset;
    } else {
        const GlucoseReading &r = *m_editing;
        m_value = fromMgdl(m_unit, r.valueMgdl); // unrounded: saving untouched gives back the same mg/dL
        m_date = r.date;
        m_meal = r.mealContext();
        m_carbs = r.carbs ? NumberText::shortestWithFractionText(*r.carbs) : QString();
        m_insulin = r.insulin ? NumberText::shortestWithFractionText(*r.insulin) : QString();
        m_medication = r.medication.value_or(QString());
        m_notes = r.notes.value_or(QString());
        // Only meal, carbs and insulin open the optional section; medication and notes alone leave
        // it closed.
        m_showOptional = m_meal.has_value() || !m_carbs.isEmpty() || !m_insulin.isEmpty();
    }
    // The picker opens on the month of the reading's local day, not on today's month.
    const QDate day = m_context->calendar().toLocal(m_date).date();
    m_pickerMonth = QDate(day.year(), day.month(), 1);

    // Every field may have changed at once, so each property is announced.
    emit loadedChanged();
    emit valueChanged();
    emit dateChanged();
    emit mealChanged();
    emit carbsChanged();
    emit insulinChanged();
    emit medicationChanged();
    emit notesChanged();
    emit showOptionalChanged();
}

QString QuickLogModel::title() const
{
    return isEditing() ? tr("Edit reading") : tr("New reading");
}

double QuickLogModel::minimum() const
{
    return constantsFor(m_unit).lower;
}
double QuickLogModel::maximum() const
{
    return constantsFor(m_unit).upper;
}
double QuickLogModel::step() const
{
    return constantsFor(m_unit).step;
}

// NaN is rejected and nothing is clamped here; the stepper, slider and typed-value paths clamp
// before calling.
void QuickLogModel::setValue(double value)
{
    if (m_value == value || std::isnan(value))
        return;
    m_value = value;
    emit valueChanged();
}

QString QuickLogModel::valueText() const
{
    return formatGlucoseValue(m_value, m_unit);
}

// No status for a value of zero or less or without settings; otherwise the value is converted to
// mg/dL and classified against the user's targets.
std::optional<RangeStatus> QuickLogModel::status() const
{
    if (m_value <= 0 || !m_context || !m_context->settings())
        return std::nullopt;
    const AppSettings &s = *m_context->settings();
    return classify(toMgdl(m_unit, m_value), s.targetLow(), s.targetHigh());
}

QString QuickLogModel::statusText() const
{
    const auto s = status();
    return s ? label(*s) : QString();
}

// True only for a positive value outside the unit's range: in mg/dL, 5 or 700 warn, while 0 does
// not.
bool QuickLogModel::showUnusualWarning() const
{
    const UnitConstants c = constantsFor(m_unit);
    return m_value > 0 && (m_value < c.lower || m_value > c.upper);
}

// Invalid dates are ignored, and a future instant is pulled back to now, so a reading can never be
// dated later than the moment it is set. Without a context nothing is clamped.
void QuickLogModel::setDate(const QDateTime &date)
{
    if (!date.isValid())
        return;
    QDateTime clamped = date;
    if (m_context) {
        const QDateTime now = m_context->calendar().now();
        if (clamped > now)
            clamped = now;
    }
    if (clamped == m_date)
        return;
    m_date = clamped;
    emit dateChanged();
}

// Builds the slot's formatter from the calendar on first use and reuses it; m_context must be set,
// which each caller checks first.
const SkeletonFormatter &QuickLogModel::format(
    std::unique_ptr<SkeletonFormatter> &slot, const char *skeleton) const
{
    if (!slot)
        slot = std::make_unique<SkeletonFormatter>(m_context->calendar().formatter(QLatin1String(skeleton)));
    return *slot;
}

QString QuickLogModel::dateText() const
{
    if (!m_context || !m_date.isValid())
        return {};
    return format(m_dateFormat, "yMMMd").format(m_date);
}

QString QuickLogModel::timeText() const
{
    if (!m_context || !m_date.isValid())
        return {};
    return format(m_timeFormat, "jm").format(m_date);
}

int QuickLogModel::year() const
{
    return m_context ? m_context->calendar().toLocal(m_date).date().year() : 0;
}
int QuickLogModel::month() const
{
    return m_context ? m_context->calendar().toLocal(m_date).date().month() : 0;
}
int QuickLogModel::day() const
{
    return m_context ? m_context->calendar().toLocal(m_date).date().day() : 0;
}
int QuickLogModel::hour() const
{
    return m_context ? m_context->calendar().toLocal(m_date).time().hour() : 0;
}
int QuickLogModel::minute() const
{
    return m_context ? m_context->calendar().toLocal(m_date).time().minute() : 0;
}

// Without a context this returns one shared empty set of wheels, so the hour, minute and period
// lists are empty.
const ClockWheels &QuickLogModel::wheels() const
{
    static const ClockWheels none;
    if (!m_context)
        return none;
    if (!m_wheels)
        m_wheels = m_context->calendar().clockWheels();
    return *m_wheels;
}

// False without a context, even though the empty wheels report a 24-hour clock.
bool QuickLogModel::uses24HourClock() const
{
    return m_context && !wheels().twelveHour;
}

QStringList QuickLogModel::hourTexts() const
{
    return wheels().hours;
}

QStringList QuickLogModel::minuteTexts() const
{
    return wheels().minutes;
}

QStringList QuickLogModel::periodTexts() const
{
    return wheels().periods;
}

int QuickLogModel::hourIndex() const
{
    // A 12-hour wheel lists 12, 1, ... 11: the hour of the day modulo 12 is its position.
    return wheels().twelveHour ? hour() % 12 : hour();
}

int QuickLogModel::minuteIndex() const
{
    return minute();
}

// 0 for hours before noon, 1 from noon on.
int QuickLogModel::periodIndex() const
{
    return hour() >= 12 ? 1 : 0;
}

// Indices outside the wheel are ignored. On a 12-hour wheel, index 0 with period 1 gives hour 12
// and index 3 with period 0 gives hour 3; on a 24-hour wheel the period is ignored.
void QuickLogModel::setClockFromWheels(int hourIndex, int minuteIndex, int periodIndex)
{
    const bool twelveHour = wheels().twelveHour;
    if (hourIndex < 0 || hourIndex >= (twelveHour ? 12 : 24) || minuteIndex < 0 || minuteIndex >= 60)
        return;
    setClock(twelveHour ? hourIndex + (periodIndex == 1 ? 12 : 0) : hourIndex, minuteIndex);
}

void QuickLogModel::showDateMonth()
{
    if (!m_context || !m_date.isValid())
        return;
    const QDate day = m_context->calendar().toLocal(m_date).date();
    m_pickerMonth = QDate(day.year(), day.month(), 1);
    // Emitted even when the month stays: "today" may have moved since the picker was last shown.
    emit pickerChanged();
}

// Months after the current one are never offered, since no reading may lie in the future.
bool QuickLogModel::canShowNextMonth() const
{
    if (!m_context || !m_pickerMonth.isValid())
        return false;
    const QDate today = m_context->calendar().toLocal(m_context->calendar().now()).date();
    return m_pickerMonth < QDate(today.year(), today.month(), 1);
}

void QuickLogModel::showNextMonth()
{
    if (canShowNextMonth())
        showMonth(m_pickerMonth.addMonths(1));
}

// Does not check against the current month itself; showNextMonth does that before calling.
void QuickLogModel::showMonth(const QDate &month)
{
    if (!month.isValid() || month == m_pickerMonth)
        return;
    m_pickerMonth = month;
    emit pickerChanged();
}

QString QuickLogModel::pickerTitle() const
{
    if (!m_context || !m_pickerMonth.isValid())
        return {};
    // Midday of the 1st: a day that starts with a clock change still has it.
    const QDateTime midday(m_pickerMonth, QTime(12, 0), m_context->calendar().timeZone());
    return format(m_monthFormat, "yMMMM").format(midday);
}

// Rotates the Sunday-first names so the locale's first weekday leads: with firstWeekday 2
// (Monday), i = 0 picks index 1 and i = 6 wraps to index 0, Sunday.
QStringList QuickLogModel::pickerWeekdays() const
{
    if (!m_context)
        return {};
    if (!m_weekdays) {
        const QStringList sundayFirst = m_context->calendar().shortWeekdaySymbols();
        const int first = m_context->calendar().firstWeekday();
        QStringList names;
        for (int i = 0; i < sundayFirst.size(); ++i)
            names.append(sundayFirst.at((first - 1 + i) % sundayFirst.size()));
        m_weekdays = names;
    }
    return *m_weekdays;
}

// Always six weeks of seven cells, 42 in all, so the grid keeps its height from month to month.
QVariantList QuickLogModel::pickerDays() const
{
    if (!m_context || !m_pickerMonth.isValid())
        return {};
    const CalendarService &calendar = m_context->calendar();
    const QDate today = calendar.toLocal(calendar.now()).date();
    const QDate chosen = calendar.toLocal(m_date).date();
    // Weekday of the 1st counted from the locale's first day; a month that starts on that day
    // still shows the week before, so that the grid always opens with some days of the last month.
    const int weekdayOfFirst = m_pickerMonth.dayOfWeek() % 7 + 1; // 1 = Sunday
    int lead = (weekdayOfFirst - calendar.firstWeekday() + 7) % 7;
    if (lead == 0)
        lead = 7;
    const QDate start = m_pickerMonth.addDays(-lead);
    const SkeletonFormatter &dayFormat = format(m_dayFormat, "d");

    QVariantList days;
    days.reserve(42);
    for (int i = 0; i < 42; ++i) {
        const QDate d = start.addDays(i);
        const bool inMonth = d.month() == m_pickerMonth.month();
        const bool future = d > today;
        // Days outside the shown month are never chosen or selectable, and their text is formatted
        // at midday for the same clock-change reason as the title.
        days.append(QVariantMap {
            { QStringLiteral("year"), d.year() },
            { QStringLiteral("month"), d.month() },
            { QStringLiteral("day"), d.day() },
            { QStringLiteral("text"), dayFormat.format(QDateTime(d, QTime(12, 0), calendar.timeZone())) },
            { QStringLiteral("inMonth"), inMonth },
            { QStringLiteral("chosen"), inMonth && d == chosen },
            { QStringLiteral("future"), future },
            { QStringLiteral("selectable"), inMonth && !future },
        });
    }
    return days;
}

// Keeps the local hour, minute and second of the current date; when the calendar yields no instant
// for that day and time, nothing changes. setDate then clamps, so choosing today with a later time
// moves the reading to now.
void QuickLogModel::setDay(int year, int month, int day)
{
    if (!m_context)
        return;
    const QDateTime local = m_context->calendar().toLocal(m_date);
    if (const auto d = m_context->calendar().date(
            year, month, day, local.time().hour(), local.time().minute(), local.time().second()))
        setDate(*d);
}

// Keeps the local day and replaces the hour and minute; as with setDay, no instant from the
// calendar means no change.
void QuickLogModel::setClock(int hour, int minute)
{
    if (!m_context)
        return;
    const QDate d = m_context->calendar().toLocal(m_date).date();
    if (const auto when = m_context->calendar().date(d.year(), d.month(), d.day(), hour, minute))
        setDate(*when);
}

bool QuickLogModel::isFutureDay(int year, int month, int day) const
{
    if (!m_context)
        return false;
    const QDate today = m_context->calendar().toLocal(m_context->calendar().now()).date();
    return QDate(year, month, day) > today;
}

// One entry per meal context, in allMealContexts order, which is the order the sheet's chips are
// shown in.
QVariantList QuickLogModel::mealOptions() const
{
    QVariantList list;
    for (MealContext meal : allMealContexts) {
        list.append(QVariantMap {
            { QStringLiteral("meal"), QVariant::fromValue(Glucose::toQml(meal)) },
            { QStringLiteral("raw"), rawValue(meal) }, // names the chip for tests and tools
            { QStringLiteral("title"), label(meal) },
            { QStringLiteral("icon"), icon(meal) },
        });
    }
    return list;
}

// An unknown QML value is ignored; tapping the selected meal clears it, tapping another replaces
// it.
void QuickLogModel::toggleMeal(Glucose::Meal qmlMeal)
{
    const auto meal = Glucose::fromQml(qmlMeal);
    if (!meal)
        return;
    m_meal = (m_meal == meal) ? std::nullopt : meal;
    emit mealChanged();
}

void QuickLogModel::setCarbs(const QString &text)
{
    if (m_carbs == text)
        return;
    m_carbs = text;
    emit carbsChanged();
}

void QuickLogModel::setInsulin(const QString &text)
{
    if (m_insulin == text)
        return;
    m_insulin = text;
    emit insulinChanged();
}

void QuickLogModel::setMedication(const QString &text)
{
    if (m_medication == text)
        return;
    m_medication = text;
    emit medicationChanged();
}

void QuickLogModel::setNotes(const QString &text)
{
    if (m_notes == text)
        return;
    m_notes = text;
    emit notesChanged();
}

void QuickLogModel::setShowOptional(bool show)
{
    if (m_showOptional == show)
        return;
    m_showOptional = show;
    emit showOptionalChanged();
}

void QuickLogModel::setSaveError(const QString &text)
{
    if (m_saveError == text)
        return;
    m_saveError = text;
    emit saveErrorChanged();
}

void QuickLogModel::setDeleteError(const QString &text)
{
    if (m_deleteError == text)
        return;
    m_deleteError = text;
    emit deleteErrorChanged();
}

void QuickLogModel::setValueError(const QString &text)
{
    if (m_valueError == text)
        return;
    m_valueError = text;
    emit valueErrorChanged();
}

std::optional<double> QuickLogModel::amount(const QString &text)
{
    // No amount of food or insulin is below zero: a minus is a slip, not a value to keep.
    const std::optional<double> value = NumberText::parse(text);
    // Adding zero turns "-0" into a plain 0.
    return value && *value >= 0 ? std::optional<double>(*value + 0.0) : std::nullopt;
}

// Mirrors amount(): empty or valid text gives no hint, and each hint names a case that amount()
// turns into no value.
QString QuickLogModel::amountHint(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::optional<double> value = NumberText::parse(text);
    if (!value)
        return tr("Not a number \u2014 it won't be saved.");
    if (*value < 0)
        return tr("Use 0 or more.");
    return {};
}

// Spoken as the displayed value, the unit in words, then the lowercased status label when there is
// one.
QString QuickLogModel::accessibleValue() const
{
    if (m_value <= 0)
        return tr("No value");
    const QString unit
        = m_unit == GlucoseUnit::mmolL ? tr("millimoles per litre") : tr("milligrams per decilitre");
    const QString spoken = valueText() + QLatin1Char(' ') + unit;
    const std::optional<RangeStatus> s = status();
    return s ? spoken + QStringLiteral(", ") + label(*s).toLower() : spoken;
}

// Out-of-range or unparsable text sets the error naming both bounds and keeps the old value;
// accepted text is snapped like the slider, so 6.14 mmol/L becomes 6.1.
bool QuickLogModel::setTypedValue(const QString &text)
{
    const UnitConstants c = constantsFor(m_unit);
    const std::optional<double> typed = NumberText::parse(text.trimmed());
    if (!typed || *typed < c.lower || *typed > c.upper) {
        setValueError(tr("Enter a value from %1 to %2.")
                          .arg(formatGlucoseValue(c.lower, m_unit), formatGlucoseValue(c.upper, m_unit)));
        return false;
    }
    setValueError(QString());
    setSliderValue(*typed);
    return true;
}

// The haptic plays even when the value is already at a bound; 595 mg/dL plus 10 steps stops at
// 600.
void QuickLogModel::stepBy(int steps)
{
    if (steps == 0)
        return;
    if (m_context)
        m_context->haptics().play(Haptics::Feedback::Selection);
    const UnitConstants c = constantsFor(m_unit);
    setSliderValue(std::min(std::max(m_value + steps * c.step, c.lower), c.upper));
}

// Unlike stepBy, this does not snap: an unrounded value loaded from mg/dL keeps its fraction after
// each step.
void QuickLogModel::stepUp()
{
    if (m_context)
        m_context->haptics().play(Haptics::Feedback::Selection);
    const UnitConstants c = constantsFor(m_unit);
    setValue(std::min(std::max(m_value + c.step, c.lower), c.upper));
}

void QuickLogModel::stepDown()
{
    if (m_context)
        m_context->haptics().play(Haptics::Feedback::Selection);
    const UnitConstants c = constantsFor(m_unit);
    setValue(std::min(std::max(m_value - c.step, c.lower), c.upper));
}

void QuickLogModel::setSliderValue(double value)
{
    const UnitConstants c = constantsFor(m_unit);
    // Whole tenths by division, so that 61 steps give exactly 6.1.
    const double snapped = m_unit == GlucoseUnit::mmolL ? std::round(value * 10) / 10 : std::round(value);
    setValue(std::min(std::max(snapped, c.lower), c.upper));
}

// Empty medication and notes are stored as absent, as are carbs or insulin that don't parse or are
// below zero. The id and the origin flag are left as they are.
void QuickLogModel::applyReadingFields(GlucoseReading &reading, double mgdl) const
{
    reading.valueMgdl = mgdl;
    reading.date = m_date;
    reading.setMealContext(m_meal);
    reading.carbs = amount(m_carbs);
    reading.insulin = amount(m_insulin);
    reading.medication = m_medication.isEmpty() ? std::nullopt : std::optional<QString>(m_medication);
    reading.notes = m_notes.isEmpty() ? std::nullopt : std::optional<QString>(m_notes);
}

// m_saving keeps a second tap from saving again while a deferred save waits. In that case the
// return is true before the write has run; a failure then shows only through saveError.
bool QuickLogModel::save()
{
    if (m_value <= 0 || !m_context || !m_loaded || m_saving)
        return false;
    if (m_context->readings()->store().anotherWriterActive()) {
        // The write would hold the window until the other program is done: say so first. Two
        // frames' time lets the sheet show it before this thread waits.
        m_saving = true;
        emit savingChanged();
        QTimer::singleShot(32, this, [this] {
            saveNow();
            m_saving = false;
            emit savingChanged();
        });
        return true;
    }
    return saveNow();
}

bool QuickLogModel::saveNow()
{
    if (m_value <= 0 || !m_context || !m_loaded)
        return false;
    AppSettings &settings = *m_context->settings();
    ReadingsModel &readings = *m_context->readings();
    const double mgdl = toMgdl(m_unit, m_value);
    // The haptic is chosen from the status before the write, so it plays even if the store then
    // refuses.
    const RangeStatus rangeStatus = classify(mgdl, settings.targetLow(), settings.targetHigh());

    m_context->haptics().play(
        rangeStatus == RangeStatus::inRange ? Haptics::Feedback::Success : Haptics::Feedback::Warning);
    setSaveError(QString());
    setDeleteError(QString());

    if (m_editing) {
        GlucoseReading updated = *m_editing; // keeps id and origin flag
        applyReadingFields(updated, mgdl);
        if (!readings.update(updated)) {
            qCWarning(lcQuickLog) << "could not update the reading";
            setSaveError(tr("Couldn't save this reading. Please try again."));
            return false;
        }
        // The sheet keeps the saved copy, so a further save updates from these values.
        m_editing = updated;
    } else {
        GlucoseReading reading;
        reading.id = QUuid::createUuid();
        applyReadingFields(reading, mgdl);
        reading.fromHealthKit = false;
        if (!readings.insert(reading)) {
            // The sheet stays open with its values: closing would lose what the user typed.
            qCWarning(lcQuickLog) << "could not insert the reading";
            setSaveError(tr("Couldn't save this reading. Please try again."));
            return false;
        }
        // Only new readings count toward the session total; the review request comes exactly on
        // the third saved this session, and only when that one is in range.
        settings.setSavedThisSession(settings.savedThisSession() + 1);
        if (settings.healthSyncEnabled() && m_context->health())
            m_context->health()->saveReading(reading); // runs on its own; the sheet does not wait
        if (settings.savedThisSession() == 3 && rangeStatus == RangeStatus::inRange)
            m_context->requestReview();
    }

    refreshSnapshot();
    emit closeRequested();
    return true;
}

// Only a reading being edited can be deleted; a new one has nothing in the store yet.
bool QuickLogModel::deleteReading()
{
    if (!m_editing || !m_context)
        return false;
    m_context->haptics().play(Haptics::Feedback::RigidImpact);
    setSaveError(QString());
    setDeleteError(QString());
    if (!m_context->readings()->remove(m_editing->id)) {
        // Closing would tell the user the reading is gone while it is still there.
        qCWarning(lcQuickLog) << "could not delete the reading";
        setDeleteError(tr("Couldn't delete this reading. Please try again."));
        return false;
    }
    refreshSnapshot();
    emit closeRequested();
    return true;
}

// Closes without writing anything; the fields are simply left behind.
void QuickLogModel::cancel()
{
    emit closeRequested();
}

void QuickLogModel::refreshSnapshot()
{
    // Computed here from the model as it now is; the disk writes follow on the writer's thread, so
    // the sheet closes without waiting for them.
    refreshWidgetSnapshot(
        *m_context->readings(), *m_context->settings(), m_context->calendar(), m_context->snapshotWriter());
}
