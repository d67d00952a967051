#include "platform/core/Clock.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalNotifications.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace Tests {
namespace {

using namespace Platform;
using testing::Field;
using Reminder = LocalNotifications::Reminder;

class LocalServicesTest : public EngineTest, public Tracked {
protected:
    // One day after the epoch, which gives the 1970-01-02 in the expected line.
    LocalServicesTest() { Clock::UseFake(DateTime::FromUnixSeconds(86400)); }
    ~LocalServicesTest() override { Clock::UseReal(); }

    // The cast is unchecked and holds only while the engine runs with the local service.
    static LocalNotifications& Notifications() { return static_cast<LocalNotifications&>(NotificationService::Get()); }

    void Listen() { Notifications().e_onReceived.Add(this, &LocalServicesTest::Receive); }
    void Receive(const DeviceNotification& a_notification) { m_received.push_back(a_notification.title); }

    std::vector<std::string> m_received;
};

TEST_F(LocalServicesTest, AnalyticsAppendsALineAnEventAndKeepsItsFilesSmall) {
    Analytics::Get().Report({"end", {{"index", 3}, {"result", "A \"B\""}}});
    std::string line;
    std::getline(std::ifstream(DataDir() / "analytics.jsonl"), line);
    EXPECT_EQ(line, R"({"time":"1970-01-02T00:00:00Z","event":"end","parameters":{"index":3,"result":"A \"B\""}})");

    // About a million characters in total. Asking for the size of a missing file throws, so the
    // old file must exist too.
    for (int i = 0; i < 100; ++i) Analytics::Get().Report({std::string(10'000, 'x')});
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.old"})
        EXPECT_LE(std::filesystem::file_size(DataDir() / file), LocalAnalytics::MaxFileBytes);
}

TEST_F(LocalServicesTest, RemindersOutlastTheGameAndAreDeliveredWhenDue) {
    Notifications().Schedule({.id = 1, .title = "replaced"}, Clock::Now().AddHours(1));
    // The same id replaces the earlier reminder. A reminder without an id gets the next free one,
    // here 2.
    Notifications().Schedule({.id = 1, .title = "while away", .badge = 2}, Clock::Now().AddHours(8));
    EXPECT_EQ(Notifications().Schedule({.title = "while playing"}, Clock::Now().AddDays(1)), 2);
    Notifications().Cancel(Notifications().Schedule({.title = "cancelled"}, Clock::Now().AddDays(1)));

    Restart();
    Clock::Advance(9 * 3600);
    // Listening comes after Restart, since the service from before it is gone. The reminder due at
    // 8 hours is shown as displayed and is not received as an event.
    Listen();
    EXPECT_THAT(Notifications().Contents().displayed, ElementsAre(Field(&Reminder::title, "while away")));
    EXPECT_EQ(Notifications().Contents().badge, 2);

    // Now 33 hours have passed, beyond the 24 of the second reminder.
    Clock::Advance(86400);
    Frames(2);
    EXPECT_THAT(m_received, ElementsAre("while playing"));
    EXPECT_THAT(Notifications().Contents().scheduled, IsEmpty());
}

TEST_F(LocalServicesTest, ADamagedReminderFileIsAWarning) {
    // The JSON breaks off inside a key. It must be written before the first use of the service,
    // which reads it.
    std::ofstream(DataDir() / "notifications.json") << R"({"scheduled": [{"id": 1, "ti)";
    EXPECT_THAT(Notifications().Contents().scheduled, IsEmpty());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("notifications.json")));
}

} // namespace
} // namespace Tests
