#pragma once

#include "data/glucose.h"
#include "ui/appcontext.h"
#include "ui/contextlinks.h"
#include "ui/glucoseenums.h"
#include "ui/logentry.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class SkeletonFormatter;
class TextFolder;

// The History tab: every loaded reading, newest first, narrowed by a search text and by a status
// and a meal filter, one row per reading that passes, with each row's day as its section. The
// filters live as long as the model does (the tab builds a new one each time it is shown).
//
// Built for years of sensor readings: what a reading contributes to a search (its value, its folded
// notes and medication) and its local day are worked out once, when it arrives, and kept in step
// with the readings model's own row changes, in compact columns; values and texts shared by many
// readings are kept once and tested once per search. Days are found by comparing instants with the
// day's bounds, and each day is formatted once. Filtering and grouping are one pass. A search that
// only grows narrows the previous result. A long list opens with its newest days and works out the
// rest in slices between frames.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(Glucose::Meal filterMeal READ filterMealQml NOTIFY filtersChanged)
    Q_PROPERTY(Glucose::Status filterStatus READ filterStatusQml NOTIFY filtersChanged)
    // The chips in strip order: All, the three statuses, the six meal contexts.
    Q_PROPERTY(QStringList chipTitles READ chipTitles CONSTANT)
    Q_PROPERTY(QStringList chipSymbols READ chipSymbols CONSTANT)
    Q_PROPERTY(QList<bool> chipSelection READ chipSelection NOTIFY filtersChanged)
    Q_PROPERTY(BodyState bodyState READ bodyState NOTIFY bodyStateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY bodyStateChanged)
    Q_PROPERTY(QString emptyAction READ emptyAction NOTIFY bodyStateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Bumped whenever the sections' titles or summaries may have changed.
    Q_PROPERTY(int sectionsRevision READ sectionsRevision NOTIFY sectionsChanged)
    // False while older readings are still loading: the list then ends with a note saying so,
    // the oldest loaded day is held back until it is whole, and no empty state is shown.
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)

public:
    enum class BodyState { NoReadings, NothingMatches, List };
    Q_ENUM(BodyState)

    // The row roles are LogEntryRow's (LogEntryListModel's roles) and the day's title.
    enum Role { DayTitleRole = LogEntryListModel::AccessibleNameRole + 1 };

    // One day of the result: rows [first, first + count) of the model.
    struct Section {
        QString title; // "December 12, 2026"
        int first = 0;
        int count = 0;
        double sum = 0; // of the rows' values, mg/dL
        qint32 day = 0; // as a Julian day
    };

    // A long list is worked out in slices: this many of the newest readings before the first
    // result, then this many per turn of the event loop, each slice extended to the end of its
    // last day. Until every reading is in, the list ends with the loading note, as it does while
    // older readings load.
    static constexpr qsizetype defaultFirstSlice = 4096;
    static constexpr qsizetype defaultLaterSlice = 16384;
    void setSlices(qsizetype first, qsizetype later);

    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);

    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString &search);
    [[nodiscard]] std::optional<MealContext> filterMeal() const { return m_filterMeal; }
    [[nodiscard]] std::optional<RangeStatus> filterStatus() const { return m_filterStatus; }
    [[nodiscard]] Glucose::Meal filterMealQml() const { return Glucose::toQml(m_filterMeal); }
    [[nodiscard]] Glucose::Status filterStatusQml() const { return Glucose::toQml(m_filterStatus); }
    void toggleMeal(MealContext meal);
    void toggleStatus(RangeStatus status);
    // Both filters off and the search emptied: the All chip and the empty state's button.
    Q_INVOKABLE void clearFilters();
    // A chip of the strip by its place in chipTitles.
    Q_INVOKABLE void tapChip(int chip);

    [[nodiscard]] static QStringList chipTitles();
    [[nodiscard]] static QStringList chipSymbols();
    [[nodiscard]] QList<bool> chipSelection() const;

    [[nodiscard]] BodyState bodyState() const { return m_bodyState; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QString emptyAction() const;
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int sectionsRevision() const { return m_sectionsRevision; }
    [[nodiscard]] bool complete() const { return m_complete; }

    [[nodiscard]] const QList<Section> &sections() const { return m_sections; }
    // "3 · avg 124": written when a header asks, as only the headers on screen do.
    [[nodiscard]] QString summary(const Section &section) const;
    // The summary of the section titled `title`; empty when there is none.
    Q_INVOKABLE QString sectionSummary(const QString &title) const;
    // The reading id of a row, as the edit sheet takes it; empty outside the rows.
    Q_INVOKABLE QString readingId(int row) const;
    // Deletes a row's reading from the store (a swipe or the Delete key). False when the store
    // refused; the row then stays.
    Q_INVOKABLE bool deleteRow(int row);

signals:
    void contextChanged();
    void searchChanged();
    void filtersChanged();
    void bodyStateChanged();
    void countChanged();
    void sectionsChanged();
    void completeChanged();
    // A new filter or search replaced every row: the list starts again from its top.
    void restarted();

private:
    // What the readings contribute to the filter test and the grouping, row for row with the
    // readings model's rows, one column per field: a scan reads only the columns it tests.
    struct Columns {
        QList<quint32> serial; // which reading this is, across moves and updates
        QList<qint32> day; // its local date as a Julian day
        QList<qint32> value; // into m_values
        QList<qint32> notes; // into m_folded; -1 when absent or empty
        QList<qint32> medication;
        QList<qint8> meal; // MealContext, -1 when none or unrecognised

        template <typename F> void each(F f)
        {
            f(serial);
            f(day);
            f(value);
            f(notes);
            f(medication);
            f(meal);
        }
        [[nodiscard]] qsizetype size() const { return serial.size(); }
    };
    // Why the result is worked out again: a new filter starts the list over; a store or settings
    // change keeps it where it is and signals only the rows that changed.
    enum class Cause { Filter, Store };

    void follow(ContextChange change);
    void connectReadings();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsMoved(int start, int end, int destination);
    // All columns again. `keepSerials` when the rows stay what they were (a new zone or locale):
    // then every row is worked out at once, otherwise the newest first and the rest in slices.
    void rebuildEntries(bool keepSerials);
    // Columns for source rows [from, from + n), made room for at `from` beforehand.
    void setEntries(qsizetype from, qsizetype n, const quint32 *serials = nullptr);
    // Appends the rows after the built ones up to `end`, and on to the end of the last one's day.
    void buildTo(qsizetype end);
    // The built rows end with a whole day: no day is shown in part while the rest is worked out.
    void buildToDayEnd();
    void buildMore();
    [[nodiscard]] bool building() const;
    [[nodiscard]] qint32 dayOf(const QDateTime &date);
    [[nodiscard]] qint32 valueOf(double mgdl);
    [[nodiscard]] qint32 valueTextOf(const QString &text);
    [[nodiscard]] qint32 foldedOf(const std::optional<QString> &text);
    // Built again when the zone or the locale changed; true when they did.
    bool ensureCalendar();
    void settingsChanged();
    // `narrow`: only the rows of the current result can pass (the search text only grew).
    void refresh(Cause cause, bool narrow = false);
    void setBodyState(BodyState state);
    [[nodiscard]] const LogEntry &entryAt(int row) const;

    QPointer<AppContext> m_context;
    ContextLink m_link;
    QString m_search;
    std::optional<MealContext> m_filterMeal;
    std::optional<RangeStatus> m_filterStatus;

    Columns m_columns; // the first rows of the readings model, all of them once built
    quint32 m_nextSerial = 1;
    qsizetype m_firstSlice = defaultFirstSlice;
    qsizetype m_laterSlice = defaultLaterSlice;
    QTimer m_buildTimer; // runs while rows remain to be built
    QList<quint32> m_dirtySerials; // readings updated since the last result
    bool m_allRowsChanged = false; // the unit, the targets or the calendar changed every row's texts

    GlucoseUnit m_unit = GlucoseUnit::mgdL;
    QList<double> m_values; // each distinct value once, mg/dL
    QHash<quint64, qint32> m_valueIndex; // by the value's bits
    QList<qint32> m_valueText; // of each distinct value, into m_valueTexts
    QList<QString> m_valueTexts;
    QHash<QString, qint32> m_valueTextIndex;
    QList<QString> m_folded;
    QHash<QString, qint32> m_foldedIndex; // by the text as stored

    QByteArray m_zone;
    QString m_locale;
    std::unique_ptr<TextFolder> m_folder;
    std::unique_ptr<SkeletonFormatter> m_dayFormat;
    std::unique_ptr<SkeletonFormatter> m_clockFormat;
    // The bounds of the last day looked up, in ms since 1970: most readings fall on their
    // neighbour's day.
    qint64 m_dayStart = 0;
    qint64 m_dayEnd = 0;
    qint32 m_dayNumber = 0;
    QHash<qint32, QString> m_dayTitles;
    QHash<QString, qint32> m_dayByTitle;

    QList<qint32> m_rows; // source rows, in order
    QList<quint32> m_rowSerials; // their serials, to match the result before and after a change
    QList<qint32> m_spareRows; // the result before, its memory kept for the next one
    QList<quint32> m_spareSerials;
    QList<Section> m_sections;
    int m_sectionsRevision = 0;
    BodyState m_bodyState = BodyState::NoReadings;
    bool m_complete = true;

    // The last row's texts, as the view asks for them one role at a time.
    mutable int m_cachedRow = -1;
    mutable LogEntry m_cachedEntry;
};
