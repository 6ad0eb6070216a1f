/*
 * Turns a GlucoseReading into the display texts of one list row, then serves a list of those rows
 * to QML through fixed roles. entryData and entryRoleNames are static so that another list model
 * can answer with the same roles. setEntries swaps the whole list with a model reset.
 */
#include "ui/logentry.h"

#include "platform/calendarservice.h"

#include <QCoreApplication>

LogEntry LogEntry::make(const GlucoseReading &reading, GlucoseUnit unit, double targetLow, double targetHigh,
    const SkeletonFormatter &clock)
{
    LogEntry entry;
    entry.id = reading.id;
    entry.valueText = formatGlucose(reading.valueMgdl, unit, false);
    entry.unitText = label(unit);
    // The status depends on the targets passed in, so entries built with old targets keep their
    // old status until they are made again.
    const RangeStatus status = reading.status(targetLow, targetHigh);
    entry.status = Glucose::toQml(status);
    entry.timeText = clock.format(reading.date);
    QStringList spoken { formatGlucose(reading.valueMgdl, unit, true), label(status) };
    if (const std::optional<MealContext> meal = reading.mealContext()) {
        entry.mealText = QCoreApplication::translate("LogEntryRow", "· %1").arg(label(*meal));
        spoken.append(label(*meal));
    }
    spoken.append(entry.timeText);
    entry.accessibleName = spoken.join(QStringLiteral(", "));
    return entry;
}

int LogEntryListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children: any valid parent has zero rows, which keeps the list flat.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LogEntryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return entryData(m_entries.at(index.row()), role);
}

QVariant LogEntryListModel::entryData(const LogEntry &entry, int role)
{
    switch (role) {
    case ReadingIdRole:
        // The id is sent as upper-case text without braces, a plain string QML can compare and
        // pass back.
        return entry.id.toString(QUuid::WithoutBraces).toUpper();
    case ValueTextRole:
        return entry.valueText;
    case UnitTextRole:
        return entry.unitText;
    case MealTextRole:
        return entry.mealText;
    case TimeTextRole:
        return entry.timeText;
    case StatusRole:
        return int(entry.status);
    // Qt's own accessible-text role answers with the same name, so a view reading either role gets
    // it.
    case Qt::AccessibleTextRole:
    case AccessibleNameRole:
        return entry.accessibleName;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogEntryListModel::roleNames() const
{
    return entryRoleNames();
}

QHash<int, QByteArray> LogEntryListModel::entryRoleNames()
{
    return {
        { ReadingIdRole, "readingId" },
        { ValueTextRole, "valueText" },
        { UnitTextRole, "unitText" },
        { MealTextRole, "mealText" },
        { TimeTextRole, "timeText" },
        { StatusRole, "status" },
        { AccessibleNameRole, "accessibleName" },
    };
}

void LogEntryListModel::setEntries(const QList<LogEntry> &entries)
{
    // Equal lists return before the reset, so views are not rebuilt for nothing. countChanged
    // follows the reset only when the row count differs.
    if (entries == m_entries)
        return;
    const bool countChanges = entries.size() != m_entries.size();
    beginResetModel();
    m_entries = entries;
    endResetModel();
    if (countChanges)
        emit countChanged();
}
