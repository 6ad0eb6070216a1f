#pragma once

#include "platform/notificationcenter.h"

// Pending requests in memory; permission answers at once with `grant`.
class FakeNotificationCenter final : public NotificationCenter
{
public:
    void removeAllPendingRequests() override
    {
        m_pending.clear();
        ++removeAllCalls;
    }
    // A request with an identifier already pending replaces it, as the platform does.
    void add(const NotificationRequest &request) override
    {
        for (NotificationRequest &pending : m_pending) {
            if (pending.identifier == request.identifier) {
                pending = request;
                return;
            }
        }
        m_pending.append(request);
    }
    [[nodiscard]] QList<NotificationRequest> pendingRequests() const override { return m_pending; }
    void requestAuthorization(std::function<void(bool granted)> done) override { done(grant); }

    bool grant = true;
    int removeAllCalls = 0;

private:
    QList<NotificationRequest> m_pending;
};
