#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <utility>

// Runs `work` on a thread of the global pool and hands its result to `done` on the GUI thread,
// unless `receiver` is gone by then (a sheet closed while a backup was being read). The
// application waits for the pool's work before it goes, so a write under way is finished.
template <typename Work, typename Done> void runOffThread(QObject *receiver, Work work, Done done)
{
    QThreadPool::globalInstance()->start(
        [guard = QPointer<QObject>(receiver), work = std::move(work), done = std::move(done)]() mutable {
            auto result = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, done = std::move(done), result = std::move(result)]() mutable {
                    if (guard)
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        });
}
