#pragma once

#include "framework/Framework.h"
#include "platform/services/NotificationService.h"

namespace Corvel {

/// A message for the device to show the player.
struct GameNotification {
    /// Absent until it is scheduled, when the service is to pick one.
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Data;
    int BadgeNumber = 0;
};

/// The device's notification service, set up for one channel.
class GameNotificationsPlatform final : public Tracked {
public:
    explicit GameNotificationsPlatform(const NotificationChannel& a_channel);

    /// Ends with the player's answer.
    Task<bool> RequestNotificationPermission();
    GameNotification CreateNotification() const { return {}; }
    /// Gives the notification the id under which the service keeps it.
    void ScheduleNotification(GameNotification& a_notification, DateTime a_deliveryTime);
    void CancelNotification(int a_id);
    void DismissNotification(int a_id);
    void CancelAllScheduledNotifications();
    void DismissAllDisplayedNotifications();

    void OnForeground();
    void OnBackground() {}
    void Dispose();

    /// One arrived while the game was running.
    Event<const GameNotification&> NotificationReceived;

private:
    void OnReceived(const DeviceNotification& a_received);
};

} // namespace Corvel
