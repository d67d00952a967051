/*
 * Checks the flight of reward icons from a start point to a counter on the screen. The fixture
 * writes a sprite and an icon template and builds a canvas with the counter, and Fly spawns a
 * bunch under that canvas and starts it. The bunch creates its icons over several frames, they
 * land one by one, and the bunch goes with the last of them. The handle from Fly turns false when
 * the spawning has ended.
 */
#include "framework/ui-kit/UIResVFXBunchAsync.h"

#include "framework/ui-kit/UIResVFXAsync.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Corvel;

class RewardFlyTest : public EngineTest {
protected:
    RewardFlyTest() {
        WriteContent("sprites/test-coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)");
        WriteContent("templates/test-icon.json", R"({"components":
            {"Widget": {"m_size": 96}, "Image": {}, "UIResVFXAsync": {"m_ignoreTimeScale": true}}})");
        m_screen = &Spawn(R"({"components": {"Canvas": {}}, "children":
            {"Counter": {"components": {"Widget": {"m_anchor": "TOP", "m_size": 100}}}}})");
        m_counter = &m_screen->FindChild("Counter")->GetTransform();
        Frames();
    }

    // Replaces m_bunch, so a test that calls it again watches the newest bunch, while an older one
    // may still be in flight.
    TaskHandle Fly(const std::optional<Item>& a_item, const std::string& a_icon = "test-icon") {
        m_bunch = &Spawn(R"({"components": {"Widget": {}, "UIResVFXBunchAsync": {"ResVFXAsyncAssetPath": ")" + a_icon +
                             "\"}}}",
                         {.parent = m_screen});
        return m_bunch->GetComponent<UIResVFXBunchAsync>()->Init(a_item, "test-coin", m_counter, Start, 0.5F);
    }

    static Item Coins(int a_amount) { return {"CURRENCY", "SOFT", a_amount}; }

    static constexpr Vec3 Start{300, -400, 0};

    // These are Refs because the tests destroy the objects or wait for them to go, and a Ref then
    // reads as false.
    Ref<Object> m_screen;
    Ref<Transform> m_counter;
    Ref<Object> m_bunch;
};

TEST_F(RewardFlyTest, SpawnsAnIconForEachUnitUpToTwelve) {
    struct Case {
        std::optional<Item> item;
        std::size_t icons;
    };
    // 40 units are capped at 12 icons, 3 give 3, and without an item there are 10.
    for (const auto& [item, icons] : {Case{Coins(40), 12}, Case{Coins(3), 3}, Case{std::nullopt, 10}}) {
        const TaskHandle spawning = Fly(item);
        // Enough frames to create twelve icons, but too few for one to land and drop out of the
        // count.
        Frames(14);
        EXPECT_FALSE(spawning);
        EXPECT_EQ(m_bunch->Children().size(), icons);
    }
}

TEST_F(RewardFlyTest, IconsAppearInTurnLandOnTheCounterAndTheLastRemovesTheBunch) {
    // The whole flight runs at scale 0, which works because the icon template sets
    // m_ignoreTimeScale.
    Time::SetScale(0);
    Fly(Coins(3));
    // By now all three icons exist, but the last is still switched off, which shows that they
    // start in turn.
    Frames(4);
    const Ref<Object> first = m_bunch->Children().front();
    const Ref<Object> last = m_bunch->Children().back();
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(first->GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_THAT(first->GetTransform().Position(), Near(Start, 60));
    EXPECT_FALSE(last->IsActive());

    Frames(52);
    EXPECT_THAT(first->GetTransform().Position(), Near(m_counter->Position(), 50));
    Frames(3);
    EXPECT_FALSE(first);
    // The landing makes the counter swell for a moment. It must be back at its exact scale once
    // the bunch has gone.
    EXPECT_GT(m_counter->LocalScale().x, 1);
    EXPECT_TRUE(m_bunch && last);

    RunFor(0.4F);
    EXPECT_FALSE(m_bunch);
    EXPECT_EQ(m_counter->LocalScale(), Vec3(1));
}

TEST_F(RewardFlyTest, ABunchWithoutIconsRemovesItself) {
    // With nothing to spawn the bunch ends inside Init, so no frame has to pass before the check.
    EXPECT_FALSE(Fly(Coins(0)));
    EXPECT_TRUE(m_bunch->IsDestroyed());

    Fly(Coins(2), "no-such-icon");
    Frames(3);
    EXPECT_FALSE(m_bunch);
    EXPECT_THAT(Errors(), testing::Contains(HasSubstr("no-such-icon")));
}

TEST_F(RewardFlyTest, NothingIsLeftWhenTheCounterOrTheBunchGoesEarly) {
    Fly(Coins(5));
    RunFor(0.5F);
    // The target disappears while icons are on their way, and the bunch must still finish and
    // remove itself.
    m_counter->GetObject().Destroy();
    RunFor(1);
    EXPECT_FALSE(m_bunch);

    // The counter is already destroyed, so this bunch starts without a living target and is then
    // destroyed itself after three frames.
    const TaskHandle spawning = Fly(Coins(12));
    Frames(3);
    m_bunch->Destroy();
    Frames(2);
    EXPECT_FALSE(spawning);
    // The counter and both bunches were children of the screen, so an empty list means that none
    // is left, and the count of tweens shows that no animation outlived its icon.
    EXPECT_THAT(m_screen->Children(), IsEmpty());
    EXPECT_EQ(Tween::LiveCount(), 0);
}

} // namespace
} // namespace Tests
