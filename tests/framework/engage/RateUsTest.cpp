/*
 * Drives the rate-us prompt with a fake clock, a fake store and a small popup written as JSON.
 * Tests ask through Asks(), answer through DoubleClick(), then move the clock to see whether the
 * next ask is let through. What is saved is tested by committing it with Frames() and starting
 * again with Restart(), after which the controller has to be spawned anew. The clock is shared by
 * the whole process, so the fixture puts the real one back at its end.
 */
#include "framework/engage/RateUsController.h"
#include "framework/engage/UIRateUs.h"
#include "framework/persistence/Persistence.h"
#include "framework/persistence/XOREncryption.h"
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeServices.h"

namespace Tests {
namespace {

using namespace Corvel;

constexpr double Day = 24 * 3600;

class RateUsTest : public EngineTest {
protected:
    // The default member initializers run before this body, so the fake store is already provided
    // when the controller is spawned. The popup's file has to be written before that too, as the
    // controller's JSON names it.
    RateUsTest() {
        Clock::UseFake(*DateTime::FromParts(2024, 5, 10), -300);
        WriteContent("templates/Popup.json", R"({
            "components": { "Image": {},
                            "UIRateUs": { "Background": ".", "YesButton": "Yes", "NoButton": "No", "CloseButton": "Close" } },
            "children": { "Yes": { "components": { "Button": {} } }, "No": { "components": { "Button": {} } },
                          "Close": { "components": { "Button": {} } } } })");
        SpawnController();
    }

    void SpawnController() {
        const auto json =
            R"({ "components": { "RateUsController": { "UIInfoPanelRef": "Popup", "RateUsPanelParent": "." } } })";
        m_controller = Spawn(json).GetComponent<RateUsController>();
    }

    /// The last show saved as this JSON, committed over the one before, which the backup then holds.
    void SaveLastShow(std::string_view a_json) {
        // Scrambled with the installation's own key, so that the reader gets as far as the JSON
        // and the test is about its content.
        Preferences::SetString("RateUsLastShow_cr", XOREncryption::Encrypt(a_json, Persistence::CryptoKey()));
        Frames();
        Restart();
        SpawnController();
    }

    ~RateUsTest() override { Clock::UseReal(); }

    // A true result leaves the panel open, so the caller has to answer it before asking again.
    bool Asks() {
        m_controller->ShowRateUs();
        RunFor(1);
        return Scenes::Find<UIRateUs>() != nullptr;
    }

    // Both clicks come in one frame, before the panel can close, so an answer that counted twice
    // would show as two launches. The buttons are found below the controller because the panel's
    // parent is ".", its own object.
    void DoubleClick(std::string_view a_button) {
        Button& button = *m_controller->GetObject().FindChild(a_button)->GetComponent<Button>();
        button.e_onClick.Raise();
        button.e_onClick.Raise();
        RunFor(1);
        EXPECT_FALSE(m_controller->UIRateUsInstance);
    }

    FakeStoreReview& m_store = StoreReview::Provide<FakeStoreReview>();
    Ref<RateUsController> m_controller;
};

TEST_F(RateUsTest, ANoOrACloseIsAskedAgainAfterThreeDaysAndAYesNever) {
    ASSERT_TRUE(Asks());
    // The ask that ends each round opens the panel for the next button, and the last one for the
    // "Yes" below. The bound is exact: 259140 seconds after the answer is too early, 259200 is
    // enough.
    for (const char* button : {"No", "Close"}) {
        DoubleClick(button);
        Clock::Advance(3 * Day - 60);
        EXPECT_FALSE(Asks());
        Clock::Advance(60);
        ASSERT_TRUE(Asks());
    }
    EXPECT_EQ(m_store.launches, 0);

    DoubleClick("Yes");
    EXPECT_EQ(m_store.launches, 1);
    Clock::Advance(100 * Day);
    EXPECT_FALSE(Asks());
}

TEST_F(RateUsTest, ALastShowSavedUnderAClockSetAheadReadsAsNowWithOneWarning) {
    ASSERT_TRUE(Asks());
    DoubleClick("No");
    Clock::Advance(400 * Day);
    ASSERT_TRUE(Asks());
    DoubleClick("Close");
    // The phone's clock is put right, more than a year back.
    Clock::Advance(-400 * Day);
    // The saved time is now 400 days ahead. Taken as it stands it would block the prompt for 403
    // days; read as now, it blocks for three.
    EXPECT_FALSE(Asks());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("RateUsLastShow: ")));
    Clock::Advance(3 * Day);
    EXPECT_TRUE(Asks());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RateUsTest, ALastShowThatIsNoTimeIsReadFromTheBackupAndWithoutOneTheDelayHasElapsed) {
    ASSERT_TRUE(Asks());
    DoubleClick("No");
    Frames();
    for (const char* json : {R"("")", R"("sweep")"}) {
        SCOPED_TRACE(json);
        SaveLastShow(json);
        EXPECT_FALSE(m_controller->IsRateUsDelayElapsed()) << "the backup's time, just now";
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("RateUsLastShow_cr"), HasSubstr("read from the backup"))));
        // Commits what was read from the backup, so the second start finds a good time and has
        // nothing to warn of.
        Frames();
        Restart();
        SpawnController();
        EXPECT_FALSE(m_controller->IsRateUsDelayElapsed());
        EXPECT_THAT(Warnings(), IsEmpty());
    }

    // Damaged in both: the delay has elapsed, and the next launch reads that without a word.
    SaveLastShow("true");
    // The second commit pushes "true" into the backup, so neither copy holds a time.
    SaveLastShow(R"("sweep")");
    EXPECT_TRUE(m_controller->IsRateUsDelayElapsed());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("starts afresh")));
    Frames();
    Restart();
    SpawnController();
    EXPECT_TRUE(m_controller->IsRateUsDelayElapsed());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RateUsTest, AFailedReviewIsLoggedAndTheAnswerStays) {
    // The store fails after the player has answered, so the result stays 1 and nothing is
    // launched.
    m_store.requestError = EReviewError::StoreNotFound;
    ASSERT_TRUE(Asks());
    DoubleClick("Yes");
    EXPECT_THAT(Errors(), ElementsAre("StoreNotFound"));
    EXPECT_EQ(m_store.launches, 0);
    EXPECT_EQ(m_controller->GetRateUsResult(), 1);
}

} // namespace
} // namespace Tests
