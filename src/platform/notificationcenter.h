#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One pending local notification: fires weekly (when `repeats`) at hour:minute on `weekday`
// (1 = Sunday ... 7 = Saturday) in the device's current time zone.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    bool defaultSound = true;
    int hour = 0;
    int minute = 0;
    int weekday = 1;
    bool repeats = true;

    friend bool operator==(const NotificationRequest &, const NotificationRequest &) = default;
};

// The stand-in for the platform's notification centre: the app's pending requests.
class NotificationCenter
{
public:
    virtual ~NotificationCenter() = default;

    virtual void removeAllPendingRequests() = 0;
    virtual void add(const NotificationRequest &request) = 0; // replaces a request with the same identifier
    [[nodiscard]] virtual QList<NotificationRequest> pendingRequests() const = 0;
    // Makes the pending requests exactly what `wanted` returns, in this order, in one write
    // transaction of the store: `wanted` runs while the write lock is held, so a list it reads
    // from elsewhere at that moment is the one the requests end up mirroring, even when several
    // processes do this at once. Requests equal to the wanted ones already are left as they are
    // (nothing is written); `wanted` returning nullopt changes nothing and counts as Failed.
    enum class Replace { Unchanged, Replaced, Failed };
    using WantedRequests = std::function<std::optional<QList<NotificationRequest>>()>;
    virtual Replace replacePendingRequests(const WantedRequests &wanted, QString *error = nullptr);
    // Answers asynchronously on the caller's thread; granted when a notification service
    // is reachable on the session bus.
    virtual void requestAuthorization(std::function<void(bool granted)> done) = 0;
};

// The pending requests of a store another process writes, read without creating or changing
// anything: a missing file has none; nullopt when the file is there but cannot be read.
std::optional<QList<NotificationRequest>> readPendingRequests(
    const QString &storePath, QString *error = nullptr);

// The same for a reader that looks again and again (the delivery agent): it keeps its read-only
// connection open, so that its reads do not create and remove the journal files beside the store
// each time (which would wake whoever watches the folder), and opens the file anew once it was
// replaced or removed.
class PendingRequestsReader
{
public:
    explicit PendingRequestsReader(QString storePath);
    ~PendingRequestsReader();
    std::optional<QList<NotificationRequest>> read(QString *error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Pending requests kept in the app's data (a small SQLite file) so that the delivery agent
// and the next launch see them. When the file cannot be opened the requests live in memory
// for this run only.
class LocalNotificationCenter final : public NotificationCenter
{
public:
    // busConnectionName names a QDBusConnection to ask for authorization; empty means the
    // session bus.
    explicit LocalNotificationCenter(const QString &storePath, const QString &busConnectionName = {});
    ~LocalNotificationCenter() override;

    void removeAllPendingRequests() override;
    void add(const NotificationRequest &request) override;
    [[nodiscard]] QList<NotificationRequest> pendingRequests() const override;
    Replace replacePendingRequests(const WantedRequests &wanted, QString *error = nullptr) override;
    // False when the file could not be opened and the requests live in memory for this run.
    [[nodiscard]] bool isPersistent() const;
    // The store's file; empty while the requests live in memory.
    [[nodiscard]] QString storePath() const;
    void requestAuthorization(std::function<void(bool granted)> done) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
