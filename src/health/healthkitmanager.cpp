/*
 * Forwards permission requests and sample writes to an injected HealthStore. Availability is
 * checked first, so an unavailable store is never asked to do anything. The granted flag is
 * cached, and isAuthorizedChanged is emitted only when that flag actually changes.
 */
#include "health/healthkitmanager.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHealth, "tivanel.health", QtWarningMsg)

HealthKitManager::HealthKitManager(HealthStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{ }

bool HealthKitManager::isAvailable() const
{
    return m_store.isHealthDataAvailable();
}

void HealthKitManager::requestAuthorization(std::function<void(bool granted)> done)
{
    if (!m_store.isHealthDataAvailable()) {
        if (done)
            done(false);
        return;
    }
    // The answer may come after this object is gone; then only the caller hears it.
    QPointer<HealthKitManager> self(this);
    m_store.requestAuthorization([self, done = std::move(done)](bool success) {
        // The signal is emitted only on a real change, so repeated answers of the same kind stay
        // silent.
        if (self && self->m_authorized != success) {
            self->m_authorized = success;
            emit self->isAuthorizedChanged();
        }
        if (!success)
            qCInfo(lcHealth) << "authorization request failed";
        if (done)
            done(success);
    });
}

void HealthKitManager::saveReading(const GlucoseReading &reading, std::function<void(SaveResult)> done)
{
    if (!m_store.isHealthDataAvailable()) {
        if (done)
            done(SaveResult::Unavailable);
        return;
    }
    // A point sample: start and end are both the reading's date.
    const HealthSample sample { reading.valueMgdl, reading.date, reading.date };
    m_store.save(sample, [done = std::move(done)](bool success) {
        if (!success)
            qCInfo(lcHealth) << "health store refused the sample";
        if (done)
            done(success ? SaveResult::Saved : SaveResult::Failed);
    });
}
