#pragma once

#include "framework/engage/GameNotificationsPlatform.h"
#include "platform/scene/Component.h"

namespace Corvel {

/// A notification to be scheduled whenever the game goes to the background before its time.
struct PendingNotification {
    void Schedule() { Scheduled = true; }

    GameNotification Notification;
    /// Local.
    DateTime DeliveryTime;
    bool Reschedule = false;
    bool Scheduled = false;
};

/// Schedules reminders to play when the game goes to the background, and cancels them when it comes back.
class GameNotificationsManager final : public Component {
public:
    /// The first five are the ids of the reminders.
    enum class ENotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS, ALL };

    /// The texts are a title and a body for each reminder in turn. No name means the package identifier, and no texts
    /// the framework's own.
    void Initialize(std::string a_channelName = {}, std::vector<std::string> a_texts = {});
    void CreateNotification(int a_id, std::string a_title, std::string_view a_body, DateTime a_deliveryTime);
    void CancelAllNotifications();

    /// Null until it is initialised.
    GameNotificationsPlatform* NotificationsPlatform() const { return m_platform.get(); }
    const std::vector<PendingNotification>& PendingNotifications() const { return m_pendingNotifications; }
    bool Initialized() const { return m_platform != nullptr; }
    bool InForeground() const { return inForeground; }

private:
    void OnFocus(bool a_focused) override;
    void OnDestroy() override;

    Task<> InitializeRoutine();
    bool RequireInitialized() const;
    void OnForegrounding();
    void OnBackgrounding();
    void ScheduleReminder(ENotificationType a_type, DateTime a_time);

    std::shared_ptr<GameNotificationsPlatform> m_platform;
    std::vector<PendingNotification> m_pendingNotifications;
    bool inForeground = true;
    std::vector<std::string> m_notificationTexts;
    std::string m_channelID;

    AUTHORED_FIELDS(GameNotificationsManager, Component)
};

} // namespace Corvel
