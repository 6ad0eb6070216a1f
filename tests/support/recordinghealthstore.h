#pragma once

#include "health/healthkitmanager.h"

#include <QCoreApplication>
#include <QTimer>

// Records what it was asked and answers as told, at once or on the next event-loop turn
// (`deferred`), the way a real store answers later on the caller's thread.
class RecordingHealthStore final : public HealthStore
{
public:
    [[nodiscard]] bool isHealthDataAvailable() const override { return available; }
    void requestAuthorization(std::function<void(bool)> done) override
    {
        ++authorizationRequests;
        answer(std::move(done), grantAuthorization);
    }
    void save(const HealthSample &sample, std::function<void(bool)> done) override
    {
        attempted.append(sample);
        if (acceptSaves)
            saved.append(sample);
        answer(std::move(done), acceptSaves);
    }

    bool available = true;
    bool grantAuthorization = true;
    bool acceptSaves = true;
    bool deferred = false;
    int authorizationRequests = 0;
    QList<HealthSample> attempted; // every sample offered, saved or refused
    QList<HealthSample> saved; // the samples the store kept

private:
    void answer(std::function<void(bool)> done, bool result) const
    {
        if (!done)
            return;
        if (deferred)
            QTimer::singleShot(
                0, QCoreApplication::instance(), [done = std::move(done), result] { done(result); });
        else
            done(result);
    }
};
