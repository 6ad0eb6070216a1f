#pragma once

#include "backups/automaticbackups.h"

#include <QObject>
#include <QThreadPool>
#include <functional>

class CalendarService;

// Makes the automatic backups off the calling (GUI) thread, one at a time: the day's backup when
// asked (at start and when a new day begins), and a backup just before every reading is deleted.
// Other processes are kept out by the backups folder's lock.
class BackupScheduler : public QObject
{
    Q_OBJECT

public:
    BackupScheduler(const BackupSources &sources, const QString &dir, const CalendarService &calendar,
        QObject *parent = nullptr);
    ~BackupScheduler() override; // waits for a backup under way

    // Today's backup, unless it exists or one is already being made.
    void makeDailyIfDue();
    // A backup of everything as it is now; `then` runs on this object's thread once it is written
    // or has failed (the deletion goes ahead either way: the backup is a safety net, not a gate).
    void backUpBeforeDeletingAll(std::function<void()> then);
    // Blocks until no backup is under way (tests, quitting).
    void waitForIdle();

    // What is backed up, and the folder the automatic backups go to.
    [[nodiscard]] const BackupSources &sources() const { return m_sources; }
    [[nodiscard]] const QString &folder() const { return m_dir; }

signals:
    void finished(AutomaticBackups::Outcome outcome, const QString &error);

private:
    void start(bool beforeDelete, std::function<void()> then);

    BackupSources m_sources;
    QString m_dir;
    const CalendarService &m_calendar;
    QThreadPool m_pool;
    bool m_dailyQueued = false;
};
