/*
 * Converts between the game's notifications and those of the device service. Scheduling copies the
 * fields into a DeviceNotification, and a received one is copied back and raised as
 * NotificationReceived. The constructor sets up the shared service and subscribes to it, and
 * Dispose ends that subscription.
 */
#include "framework/engage/GameNotificationsPlatform.h"

namespace Corvel {

GameNotificationsPlatform::GameNotificationsPlatform(const NotificationChannel& a_channel) {
    NotificationService::Get().Initialize(a_channel);
    NotificationService::Get().e_onReceived.Add(this, &GameNotificationsPlatform::OnReceived);
}

Task<bool> GameNotificationsPlatform::RequestNotificationPermission() {
    return NotificationService::Get().RequestPermission();
}

void GameNotificationsPlatform::ScheduleNotification(GameNotification& a_notification, DateTime a_deliveryTime) {
    const DeviceNotification forDevice{.id = a_notification.Id,
                                       .title = a_notification.Title,
                                       .body = a_notification.Body,
                                       .data = a_notification.Data,
                                       .badge = a_notification.BadgeNumber};
    // The service's id replaces the one passed in, so the caller can later cancel or dismiss the
    // notification by it.
    a_notification.Id = NotificationService::Get().Schedule(forDevice, a_deliveryTime);
}

void GameNotificationsPlatform::CancelNotification(int a_id) {
    NotificationService::Get().Cancel(a_id);
}

void GameNotificationsPlatform::DismissNotification(int a_id) {
    NotificationService::Get().Dismiss(a_id);
}

void GameNotificationsPlatform::CancelAllScheduledNotifications() {
    NotificationService::Get().CancelAllScheduled();
}

void GameNotificationsPlatform::DismissAllDisplayedNotifications() {
    NotificationService::Get().DismissAllDisplayed();
}

// Resets just the badge; cancelling the schedule is left to GameNotificationsManager, which does
// so right after this call.
void GameNotificationsPlatform::OnForeground() {
    NotificationService::Get().ClearBadge();
}

void GameNotificationsPlatform::Dispose() {
    NotificationService::Get().e_onReceived.Remove(this, &GameNotificationsPlatform::OnReceived);
}

void GameNotificationsPlatform::OnReceived(const DeviceNotification& a_received) {
    // Filled by position, so the order must follow the fields of GameNotification.
    NotificationReceived.Raise({a_received.id, a_received.title, a_received.body, a_received.data, a_received.badge});
}

} // namespace Corvel
