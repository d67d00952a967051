/*
 * Keeps notifications scheduled on the device while the player is away. Going to the background
 * schedules the reminders and the pending notifications still ahead; coming back cancels them and
 * marks the pending ones unscheduled, so that the next departure schedules them again. Initialize
 * must come first: it starts a routine that creates m_platform, and until that exists focus
 * changes are ignored.
 */
#include "framework/engage/GameNotificationsManager.h"

#include "framework/locale/Locale.h"
#include "framework/persistence/Persistence.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Clock.h"

namespace Corvel {

REGISTER_COMPONENT(GameNotificationsManager)

namespace {

constexpr int ReminderBadge = 2;
constexpr int HoursToFirstReminder = 8;

// Title and body alternate in the order of ENotificationType, which is how ScheduleReminder
// indexes them.
std::vector<std::string> FrameworkTexts() {
    std::vector<std::string> texts;
    for (const char* id :
         {"SID_NOTIF_DAY1_T", "SID_NOTIF_DAY1_D", "SID_NOTIF_DAY2_T", "SID_NOTIF_DAY2_D", "SID_NOTIF_DAY3_T",
          "SID_NOTIF_DAY3_D", "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D", "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D"})
        texts.push_back(Locale::GetText(id));
    return texts;
}

/// A backslash that begins no known sequence stays.
std::string ResolveEscapes(std::string_view a_text) {
    // The two strings run in parallel: a character of the first, when it follows a backslash,
    // becomes the one at the same index in the second.
    constexpr std::string_view Written = "nrt\\\"'", Meant = "\n\r\t\\\"'";
    std::string resolved;
    for (std::size_t i = 0; i < a_text.size(); ++i) {
        const std::size_t escape =
            a_text[i] == '\\' && i + 1 < a_text.size() ? Written.find(a_text[i + 1]) : Written.npos;
        resolved += escape == Written.npos ? a_text[i] : Meant[escape];
        // Skips the character the escape has used up, so that the second of two backslashes does
        // not begin another escape.
        if (escape != Written.npos) ++i;
    }
    return resolved;
}

} // namespace

void GameNotificationsManager::Initialize(std::string a_channelName, std::vector<std::string> a_texts) {
    m_channelID = a_channelName.empty() ? std::string(BuildSettings::PackageId) : std::move(a_channelName);
    m_notificationTexts = a_texts.empty() ? FrameworkTexts() : std::move(a_texts);
    StartRoutine(InitializeRoutine());
}

void GameNotificationsManager::CreateNotification(int a_id, std::string a_title, std::string_view a_body,
                                                  DateTime a_deliveryTime) {
    if (!RequireInitialized()) return;
    m_pendingNotifications.push_back({{a_id, std::move(a_title), ResolveEscapes(a_body)}, a_deliveryTime});
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!RequireInitialized()) return;
    m_platform->CancelAllScheduledNotifications();
    for (PendingNotification& pending : m_pendingNotifications) pending.Scheduled = false;
}

void GameNotificationsManager::OnFocus(bool a_focused) {
    if (!Initialized()) return;
    inForeground = a_focused;
    if (a_focused)
        OnForegrounding();
    else
        OnBackgrounding();
}

void GameNotificationsManager::OnDestroy() {
    // Null when the routine of Initialize has never created it.
    if (m_platform) m_platform->Dispose();
    inForeground = false;
}

Task<> GameNotificationsManager::InitializeRoutine() {
    if (Initialized()) {
        Log::Error("NotificationsManager already initialized.");
        co_return;
    }
    const NotificationChannel channel{m_channelID, "CorvelNotifications", "Game notifications"};
    // Set before the wait below, so focus changes are already handled while the player is being
    // asked.
    m_platform = std::make_shared<GameNotificationsPlatform>(channel);
    // The answer is waited for but not looked at: the steps that follow are the same after a
    // refusal.
    co_await m_platform->RequestNotificationPermission();
    OnForegrounding();
}

bool GameNotificationsManager::RequireInitialized() const {
    if (!Initialized()) Log::Error("Must call Initialize() first.");
    return Initialized();
}

void GameNotificationsManager::OnForegrounding() {
    m_platform->OnForeground();
    CancelAllNotifications();
    Persistence::AddVisitedTime(Clock::Now());
}

void GameNotificationsManager::OnBackgrounding() {
    using enum ENotificationType;
    m_platform->OnBackground();
    const DateTime now = Clock::Now();
    // Midnight today plus the stored hours: with 18 this is 18:00 today, so the first reminder is
    // due at 18:00 tomorrow, whatever the time is now.
    const DateTime favouriteTime = now.Date().AddHours(Persistence::GetMostVisitedTime());
    ScheduleReminder(DAY_NEXT, favouriteTime.AddDays(1));
    ScheduleReminder(DAY_2, favouriteTime.AddDays(2));
    ScheduleReminder(DAY_3, favouriteTime.AddDays(3));
    ScheduleReminder(DAY_7, favouriteTime.AddDays(7));
    ScheduleReminder(HOURS, now.AddHours(HoursToFirstReminder));

    for (PendingNotification& pending : m_pendingNotifications) {
        // Passes over what is already scheduled and what is due now or earlier; such entries stay
        // in the list.
        if (pending.Scheduled || pending.DeliveryTime <= now) continue;
        m_platform->ScheduleNotification(pending.Notification, pending.DeliveryTime);
        pending.Schedule();
    }
}

void GameNotificationsManager::ScheduleReminder(ENotificationType a_type, DateTime a_time) {
    const int id = static_cast<int>(a_type);
    // Ids start at 1 and each reminder owns two texts, so DAY_3, with id 3, has its title at index
    // 4 and its body at 5.
    const std::size_t title = 2 * static_cast<std::size_t>(id - 1);
    // A short list of texts drops the reminders it does not reach: with eight texts there is no
    // HOURS, which needs indexes 8 and 9.
    if (title + 1 >= m_notificationTexts.size()) return;
    // A text without a translation is its own id.
    if (a_type == ENotificationType::HOURS && m_notificationTexts[title].starts_with("SID_")) return;
    GameNotification reminder{.Id = id,
                              .Title = m_notificationTexts[title],
                              .Body = ResolveEscapes(m_notificationTexts[title + 1]),
                              .BadgeNumber = ReminderBadge};
    m_platform->ScheduleNotification(reminder, a_time);
}

} // namespace Corvel
