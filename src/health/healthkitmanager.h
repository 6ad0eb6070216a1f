#pragma once

#include "data/glucosereading.h"

#include <QList>
#include <QObject>
#include <functional>

// One blood-glucose sample as the health store receives it.
struct HealthSample {
    double valueMgdl = 0;
    QDateTime start;
    QDateTime end;
    friend bool operator==(const HealthSample &, const HealthSample &) = default;
};

// The stand-in for the platform's health store. On Linux there is none: unavailable, no access.
class HealthStore
{
public:
    virtual ~HealthStore() = default;
    [[nodiscard]] virtual bool isHealthDataAvailable() const = 0;
    // Both answer asynchronously on the caller's thread.
    virtual void requestAuthorization(std::function<void(bool success)> done) = 0;
    virtual void save(const HealthSample &sample, std::function<void(bool success)> done) = 0;
};

class UnavailableHealthStore final : public HealthStore
{
public:
    [[nodiscard]] bool isHealthDataAvailable() const override { return false; }
    void requestAuthorization(std::function<void(bool)> done) override { done(false); }
    void save(const HealthSample &, std::function<void(bool)> done) override { done(false); }
};

// Asks for permission to write glucose samples and writes each new reading, one way.
class HealthKitManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY isAuthorizedChanged)

public:
    enum class SaveResult {
        Saved, // the store kept the sample
        Unavailable, // no health data on this device: nothing written, not an error
        Failed, // the store refused the sample
    };

    explicit HealthKitManager(HealthStore &store, QObject *parent = nullptr);

    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] bool isAuthorized() const { return m_authorized; }
    // `done` (optional) gets the outcome: false when health data is unavailable (the store is then
    // not asked) or the request failed. Never blocks.
    void requestAuthorization(std::function<void(bool granted)> done = {});
    // Writes one blood-glucose sample: the mg/dL value unrounded, start = end = the reading's date.
    // Started and not awaited; `done` (optional) gets the outcome, which callers may drop.
    void saveReading(const GlucoseReading &reading, std::function<void(SaveResult)> done = {});

signals:
    void isAuthorizedChanged();

private:
    HealthStore &m_store;
    bool m_authorized = false;
};
