#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/services/Service.h"

#include <optional>
#include <string>

namespace Platform {

/// The heading under which the device lists an application's notifications.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A message that the device shows the player.
struct DeviceNotification {
    /// Absent: the service picks one.
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string data;
    /// The number on the launcher's icon once it is delivered.
    int badge = 0;
};

/// Reminders that the device delivers at a set time.
class NotificationService : public Service<NotificationService>, public Tracked {
public:
    static std::unique_ptr<NotificationService> MakeLocal();

    virtual void Initialize(const NotificationChannel& a_channel) = 0;
    /// Ends with whether the player allows notifications.
    virtual Task<bool> RequestPermission() = 0;

    /// Replaces a scheduled one of the same id. Gives the id.
    virtual int Schedule(const DeviceNotification& a_notification, DateTime a_localTime) = 0;
    virtual void Cancel(int a_id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Takes away one that was delivered.
    virtual void Dismiss(int a_id) = 0;
    virtual void DismissAllDisplayed() = 0;
    virtual void ClearBadge() = 0;

    /// One was delivered while the game was running.
    Event<const DeviceNotification&> e_onReceived;
};

} // namespace Platform
