#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"
#include "platform/calendarservice.h"
#include "ui/appcontext.h"
#include "ui/glucoseenums.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// The state and actions of the quick-log sheet: one reading being logged or edited. The value
// is held in the display unit and converted to mg/dL only to classify and to save.
class QuickLogModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    // The id of the reading to edit; empty for a new reading. Read once, at load.
    Q_PROPERTY(QString editingId READ editingId WRITE setEditingId NOTIFY editingIdChanged)

    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY loadedChanged)
    Q_PROPERTY(QString title READ title NOTIFY loadedChanged)
    Q_PROPERTY(QString unitText READ unitText NOTIFY loadedChanged)
    Q_PROPERTY(double minimum READ minimum NOTIFY loadedChanged)
    Q_PROPERTY(double maximum READ maximum NOTIFY loadedChanged)
    Q_PROPERTY(double step READ step NOTIFY loadedChanged)

    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY valueChanged)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY valueChanged)
    Q_PROPERTY(Glucose::Status status READ qmlStatus NOTIFY valueChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY valueChanged)
    Q_PROPERTY(bool showUnusualWarning READ showUnusualWarning NOTIFY valueChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY valueChanged)
    // What a screen reader says for the value block: "142 milligrams per decilitre, in range".
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY valueChanged)
    // Why the last typed value was refused ("Enter a value from 20 to 600."); empty otherwise.
    Q_PROPERTY(QString valueError READ valueError NOTIFY valueErrorChanged)

    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY dateChanged)
    Q_PROPERTY(int year READ year NOTIFY dateChanged)
    Q_PROPERTY(int month READ month NOTIFY dateChanged) // 1 to 12
    Q_PROPERTY(int day READ day NOTIFY dateChanged)
    Q_PROPERTY(int hour READ hour NOTIFY dateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY dateChanged)
    Q_PROPERTY(bool uses24HourClock READ uses24HourClock NOTIFY loadedChanged)

    // The time picker: the wheels' texts in the locale and the wheel positions of `date`.
    Q_PROPERTY(QStringList hourTexts READ hourTexts NOTIFY loadedChanged)
    Q_PROPERTY(QStringList minuteTexts READ minuteTexts NOTIFY loadedChanged)
    Q_PROPERTY(QStringList periodTexts READ periodTexts NOTIFY loadedChanged) // empty on a 24-hour clock
    Q_PROPERTY(int hourIndex READ hourIndex NOTIFY dateChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY dateChanged)
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY dateChanged)

    // The date picker: the month it shows, paged by showPreviousMonth() and showNextMonth().
    Q_PROPERTY(QString pickerTitle READ pickerTitle NOTIFY pickerChanged)
    // Short weekday names from the locale's first day of the week.
    Q_PROPERTY(QStringList pickerWeekdays READ pickerWeekdays NOTIFY loadedChanged)
    // Six weeks of days, each a map: year, month (1 to 12), day, text, inMonth, chosen (the
    // day of `date`), future, and selectable (in the month and not after today).
    Q_PROPERTY(QVariantList pickerDays READ pickerDays NOTIFY pickerChanged)
    // False on the month of today: the months after it hold only future days.
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY pickerChanged)

    Q_PROPERTY(Glucose::Meal meal READ qmlMeal NOTIFY mealChanged) // Glucose.None for none
    Q_PROPERTY(QVariantList mealOptions READ mealOptions CONSTANT)
    Q_PROPERTY(QString carbs READ carbs WRITE setCarbs NOTIFY carbsChanged)
    Q_PROPERTY(QString insulin READ insulin WRITE setInsulin NOTIFY insulinChanged)
    // Why the carbs or insulin text will not be saved ("Not a number — it won't be saved.",
    // "Use 0 or more."); empty for an empty field or a usable amount.
    Q_PROPERTY(QString carbsHint READ carbsHint NOTIFY carbsChanged)
    Q_PROPERTY(QString insulinHint READ insulinHint NOTIFY insulinChanged)
    Q_PROPERTY(QString medication READ medication WRITE setMedication NOTIFY medicationChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool showOptional READ showOptional WRITE setShowOptional NOTIFY showOptionalChanged)

    // Shown under the value block when the store refused the last save; empty otherwise.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    // A save waiting for another program's write to the readings (an import committing) to end.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Shown by the delete button when the store refused the last delete; empty otherwise.
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)

public:
    explicit QuickLogModel(QObject *parent = nullptr);
    ~QuickLogModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] QString editingId() const { return m_editingId; }
    void setEditingId(const QString &id);

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool isEditing() const { return m_editing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] GlucoseUnit unit() const { return m_unit; }
    [[nodiscard]] QString unitText() const { return label(m_unit); }
    [[nodiscard]] double minimum() const;
    [[nodiscard]] double maximum() const;
    [[nodiscard]] double step() const;

    [[nodiscard]] double value() const { return m_value; }
    void setValue(double value);
    [[nodiscard]] QString valueText() const;
    [[nodiscard]] bool hasStatus() const { return m_value > 0; }
    [[nodiscard]] std::optional<RangeStatus> status() const;
    [[nodiscard]] Glucose::Status qmlStatus() const { return Glucose::toQml(status()); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool showUnusualWarning() const;
    [[nodiscard]] bool canSave() const { return m_value > 0; }
    [[nodiscard]] QString accessibleValue() const;
    [[nodiscard]] QString valueError() const { return m_valueError; }

    [[nodiscard]] QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date); // never later than now
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] bool uses24HourClock() const;
    [[nodiscard]] QStringList hourTexts() const;
    [[nodiscard]] QStringList minuteTexts() const;
    [[nodiscard]] QStringList periodTexts() const;
    [[nodiscard]] int hourIndex() const;
    [[nodiscard]] int minuteIndex() const;
    [[nodiscard]] int periodIndex() const;

    [[nodiscard]] QDate pickerMonth() const { return m_pickerMonth; } // its first day
    [[nodiscard]] QString pickerTitle() const;
    [[nodiscard]] QStringList pickerWeekdays() const;
    [[nodiscard]] QVariantList pickerDays() const;
    [[nodiscard]] bool canShowNextMonth() const;

    [[nodiscard]] QString meal() const { return m_meal ? rawValue(*m_meal) : QString(); }
    [[nodiscard]] std::optional<MealContext> mealContext() const { return m_meal; }
    [[nodiscard]] Glucose::Meal qmlMeal() const { return Glucose::toQml(m_meal); }
    [[nodiscard]] QVariantList mealOptions() const;
    [[nodiscard]] QString carbs() const { return m_carbs; }
    void setCarbs(const QString &text);
    [[nodiscard]] QString insulin() const { return m_insulin; }
    void setInsulin(const QString &text);
    [[nodiscard]] QString carbsHint() const { return amountHint(m_carbs); }
    [[nodiscard]] QString insulinHint() const { return amountHint(m_insulin); }
    // An amount of carbs or insulin as stored: none for text that gives no number or a negative one.
    [[nodiscard]] static std::optional<double> amount(const QString &text);
    [[nodiscard]] static QString amountHint(const QString &text);
    [[nodiscard]] QString medication() const { return m_medication; }
    void setMedication(const QString &text);
    [[nodiscard]] QString notes() const { return m_notes; }
    void setNotes(const QString &text);
    [[nodiscard]] bool showOptional() const { return m_showOptional; }
    void setShowOptional(bool show);
    [[nodiscard]] QString saveError() const { return m_saveError; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QString deleteError() const { return m_deleteError; }

    // Fills the sheet once per presentation: the preset for a new reading, or the edited one.
    Q_INVOKABLE void load();
    Q_INVOKABLE void stepUp();
    Q_INVOKABLE void stepDown();
    // Moves the value by whole steps (Page Up and Page Down move ten), within the slider's range.
    Q_INVOKABLE void stepBy(int steps);
    // A value typed on the keyboard, read with the one number grammar of the app. Text that is no
    // number, or a number outside the slider's range, is refused: the value stays and valueError
    // says why. Returns whether the value was taken.
    Q_INVOKABLE bool setTypedValue(const QString &text);
    Q_INVOKABLE void clearValueError() { setValueError(QString()); }
    // The slider's value, put on the step grid of the unit (6.1, not 6.1000000000000005).
    Q_INVOKABLE void setSliderValue(double value);
    // Tapping the selected chip clears the meal; any other selects it.
    Q_INVOKABLE void toggleMeal(Glucose::Meal meal);
    Q_INVOKABLE void toggleOptional() { setShowOptional(!m_showOptional); }
    Q_INVOKABLE void setDay(int year, int month, int day); // keeps the clock time
    Q_INVOKABLE void setClock(int hour, int minute); // keeps the day
    Q_INVOKABLE bool isFutureDay(int year, int month, int day) const;
    // The clock time of the time picker's wheels, as hourTexts, minuteTexts and periodTexts
    // list them; keeps the day.
    Q_INVOKABLE void setClockFromWheels(int hourIndex, int minuteIndex, int periodIndex);
    // The date picker opens on the month of `date`, and pages a month at a time.
    Q_INVOKABLE void showDateMonth();
    Q_INVOKABLE void showPreviousMonth() { showMonth(m_pickerMonth.addMonths(-1)); }
    Q_INVOKABLE void showNextMonth();
    // Each returns true when the sheet closes.
    // Saves and asks to close; false when nothing was saved. When another program is writing to
    // the readings at that moment, `saving` turns true first and the save follows once the sheet
    // has shown it (the write then waits for the other program's).
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool deleteReading();
    Q_INVOKABLE void cancel();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void contextChanged();
    void editingIdChanged();
    void loadedChanged();
    void valueChanged();
    void dateChanged();
    void mealChanged();
    void carbsChanged();
    void insulinChanged();
    void medicationChanged();
    void notesChanged();
    void showOptionalChanged();
    void pickerChanged();
    void saveErrorChanged();
    void savingChanged();
    void deleteErrorChanged();
    void valueErrorChanged();
    // The sheet is done (saved, deleted or cancelled) and should close.
    void closeRequested();

private:
    void setSaveError(const QString &text);
    void setDeleteError(const QString &text);
    void setValueError(const QString &text);
    void applyReadingFields(GlucoseReading &reading, double mgdl) const;
    void refreshSnapshot();
    void showMonth(const QDate &month);
    [[nodiscard]] const ClockWheels &wheels() const;
    [[nodiscard]] const SkeletonFormatter &format(
        std::unique_ptr<SkeletonFormatter> &slot, const char *skeleton) const;

    QPointer<AppContext> m_context;
    QString m_editingId;
    bool m_loaded = false;
    std::optional<GlucoseReading> m_editing;
    GlucoseUnit m_unit = GlucoseUnit::mgdL;

    double m_value = 0;
    QDateTime m_date;
    std::optional<MealContext> m_meal;
    QString m_carbs;
    QString m_insulin;
    QString m_medication;
    QString m_notes;
    bool m_showOptional = false;
    bool saveNow(); // the save itself
    QString m_saveError;
    bool m_saving = false;
    QString m_deleteError;
    QString m_valueError;
    QDate m_pickerMonth;
    // ICU formatters are costly to build: one of each per sheet, made on first use.
    mutable std::unique_ptr<SkeletonFormatter> m_dateFormat;
    mutable std::unique_ptr<SkeletonFormatter> m_timeFormat;
    mutable std::unique_ptr<SkeletonFormatter> m_monthFormat;
    mutable std::unique_ptr<SkeletonFormatter> m_dayFormat;
    mutable std::optional<ClockWheels> m_wheels;
    mutable std::optional<QStringList> m_weekdays;
};
