#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"
#include "ui/glucoseenums.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class SkeletonFormatter;

// One reading as a row of a list shows it (the home screen's recent readings, history): its texts
// in the user's unit and the device's locale, and its status against the user's targets.
struct LogEntry {
    QUuid id;
    QString valueText; // "142", "7.9"
    QString unitText; // "mg/dL"
    QString mealText; // "· After meal", empty without a meal context
    QString timeText; // "2:41 PM"
    Glucose::Status status = Glucose::Status::None;
    QString accessibleName; // "142 mg/dL, In range, After meal, 2:41 PM"

    // `clock` writes the time of day: the calendar's formatter for the "jm" skeleton.
    [[nodiscard]] static LogEntry make(const GlucoseReading &reading, GlucoseUnit unit, double targetLow,
        double targetHigh, const SkeletonFormatter &clock);

    friend bool operator==(const LogEntry &, const LogEntry &) = default;
};

// Rows of LogEntry for a Repeater or ListView of LogEntryRow: the role names are the row's
// properties, so a delegate that is a LogEntryRow takes them as they are.
class LogEntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ReadingIdRole = Qt::UserRole + 1,
        ValueTextRole,
        UnitTextRole,
        MealTextRole,
        TimeTextRole,
        StatusRole,
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The same roles for a list model of another shape (History's rows are made as they are shown).
    [[nodiscard]] static QVariant entryData(const LogEntry &entry, int role);
    [[nodiscard]] static QHash<int, QByteArray> entryRoleNames();

    [[nodiscard]] int count() const { return int(m_entries.size()); }
    [[nodiscard]] const QList<LogEntry> &entries() const { return m_entries; }
    // Replaces the rows; nothing is signalled when they are the same as before.
    void setEntries(const QList<LogEntry> &entries);

signals:
    void countChanged();

private:
    QList<LogEntry> m_entries;
};
