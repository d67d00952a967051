/*
 * Tests which reminders GameNotificationsManager hands to the notification service as the game
 * loses and regains focus. A fake clock fixes the time and a fake service keeps the schedule,
 * which Scheduled turns into lines of text. Losing focus schedules and regaining it cancels, so
 * the tests switch focus, advance the clock and compare the lines.
 */
#include "framework/engage/GameNotificationsManager.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Clock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeServices.h"

namespace Tests {
namespace {

using namespace Corvel;

class NotificationsTest : public EngineTest {
protected:
    // 9:00 UTC with an offset of 120 minutes, so local time is 11:00; the expected texts use local
    // time.
    NotificationsTest() { Clock::UseFake(*DateTime::FromParts(2024, 5, 10, 9), 120); }
    // The clock is shared by the process and must not stay faked for later tests.
    ~NotificationsTest() override { Clock::UseReal(); }

    std::vector<std::string> Scheduled() const {
        std::vector<std::string> lines;
        for (const auto& reminder : m_service.Contents().scheduled)
            lines.push_back(fmt::format("{} {} {}/{} {}", reminder.id, reminder.time.ToString("MM-dd HH:mm"),
                                        reminder.title, reminder.body, reminder.badge));
        return lines;
    }

    FakeNotifications& m_service = NotificationService::Provide<FakeNotifications>();
    GameNotificationsManager& m_manager = Object::Create("Notifications").AddComponent<GameNotificationsManager>();
};

TEST_F(NotificationsTest, LeavingSchedulesRemindersAtTheFavouriteHourAndReturningCancelsThem) {
    m_manager.Initialize("channel", {"a", "one\\ntwo\\q\\", "b", "B", "c", "C", "d", "D", "e\\n", "E"});
    EXPECT_EQ(m_service.channel.id, "channel");
    Clock::Advance(11 * 3600);
    Engine::SetFocus(false);
    // It is 22:00 local on the 10th. Four reminders come 1, 2, 3 and 7 days later at 11:00, the
    // hour of the first visit, and the fifth 8 hours after leaving. In bodies a written \n becomes
    // a line break while other backslashes stay; titles are left as they are.
    EXPECT_THAT(Scheduled(), ElementsAre("1 05-11 11:00 a/one\ntwo\\q\\ 2", "2 05-12 11:00 b/B 2",
                                         "3 05-13 11:00 c/C 2", "4 05-17 11:00 d/D 2", "5 05-11 06:00 e\\n/E 2"));

    Engine::SetFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
    Engine::SetFocus(false);
    Clock::Advance(24 * 3600);
    Frames();
    Engine::SetFocus(true);
    EXPECT_EQ(m_service.Contents().badge, 0);
    Engine::SetFocus(false);
    // The favourite hour has moved to 22:00, which fits one visit at 11:00 against two returns at
    // 22:00.
    EXPECT_THAT(Scheduled(), testing::Contains("2 05-13 22:00 b/B 2"));
}

TEST_F(NotificationsTest, WithoutTextsOfItsOwnTheUntranslatedLastReminderIsLeftOut) {
    // Refused permission does not stop the manager from scheduling.
    m_service.permission = false;
    m_manager.Initialize();
    Engine::SetFocus(false);
    EXPECT_EQ(m_service.channel.id, BuildSettings::PackageId);
    EXPECT_THAT(Scheduled(), testing::SizeIs(4));
}

TEST_F(NotificationsTest, APendingNotificationIsScheduledOnEachLeaveUntilItsTime) {
    // Too few texts for the standard reminders, so only the one created by hand shows up.
    m_manager.Initialize("channel", {"too few"});
    m_manager.CreateNotification(9, "t", "b", Clock::Now().AddHours(1));
    for (int leave = 0; leave < 2; ++leave) {
        Engine::SetFocus(false);
        EXPECT_THAT(Scheduled(), ElementsAre("9 05-10 12:00 t/b 0"));
        // Returning cancels it at the service, but the manager keeps it for the next leave.
        Engine::SetFocus(true);
    }
    // Exactly its due time: a notification due now is no longer scheduled.
    Clock::Advance(3600);
    Engine::SetFocus(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, UseBeforeAndASecondInitialisationAreErrors) {
    m_manager.CreateNotification(9, "t", "b", Clock::Now().AddHours(1));
    m_manager.CancelAllNotifications();
    // Losing focus before initialisation schedules nothing and, unlike the two calls above,
    // reports no error.
    Engine::SetFocus(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    m_manager.Initialize();
    m_manager.Initialize();
    EXPECT_THAT(Errors(), ElementsAre("Must call Initialize() first.", "Must call Initialize() first.",
                                      "NotificationsManager already initialized."));
}

} // namespace
} // namespace Tests
