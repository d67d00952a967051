/*
 * Sends SDL events through the translator into a real scene with a joystick and a button, and
 * checks what the controls make of them. Positions are shares of the whole window, which the
 * helpers turn into the units that SDL uses for fingers and for the mouse. A frame runs after each
 * event, so the controls have reacted before the next one arrives.
 */
#include "platform/host/EventTranslator.h"

#include "platform/core/Screen.h"
#include "platform/host/Viewport.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

#include <SDL.h>

namespace Tests {
namespace {

using namespace Platform;

/// A wide window on a display with two pixels to a point. The game fills the middle half of its width.
class EventTranslatorTest : public EngineTest, public Tracked {
protected:
    // In pixels the window is 2880x1920. The game takes 1440 of that width, from share 0.25 to
    // share 0.75.
    static constexpr glm::ivec2 Points{1440, 960};
    static constexpr Vec2 OnButton{0.72F, 0.05F};
    static constexpr Vec2 OnStick{0.5F, 0.6F};

    EventTranslatorTest() {
        Assets::Files().Mount("tests/host/content");
        Screen::Set(GameViewport(Points * 2).Size());
        Scenes::Load("Controls");
        Frames();
        m_stick = Scenes::Find<Joystick>();
        m_stick->GetObject().Parent()->FindChild("Fire")->GetComponent<Button>()->e_onClick.Add(
            this, &EventTranslatorTest::CountClick);
    }

    void Send(const SDL_Event& a_event) {
        // The translator is made anew for each event, so what is held between a press and its
        // release must be kept outside it.
        EventTranslator(Points * 2, Points).Translate(a_event);
        Frames();
    }

    void Finger(Uint32 a_type, SDL_FingerID a_finger, Vec2 a_share) {
        // SDL gives finger positions as shares from 0 to 1, so they pass through unscaled.
        Send({.tfinger = {.type = a_type, .touchId = 1, .fingerId = a_finger, .x = a_share.x, .y = a_share.y}});
    }

    void Click(Vec2 a_share, Uint32 a_mouse = 0, Uint8 a_button = SDL_BUTTON_LEFT) {
        // Mouse positions come in whole points and not in pixels: a share of 0.72 is 1036 of 1440.
        const glm::ivec2 at = a_share * Vec2(Points);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            Send({.button = {.type = type, .which = a_mouse, .button = a_button, .x = at.x, .y = at.y}});
    }

    void CountClick() { ++m_clicks; }

    Joystick* m_stick = nullptr;
    int m_clicks = 0;
};

TEST_F(EventTranslatorTest, ASecondFingerOnAButtonNeitherTakesNorDropsTheJoystick) {
    Finger(SDL_FINGERDOWN, 7, OnStick);
    // Window coordinates grow downwards, so a smaller y pushes the stick up.
    Finger(SDL_FINGERMOTION, 7, OnStick - Vec2(0, 0.2F));
    EXPECT_THAT(Vec3(m_stick->Direction(), 0), Near({0, 1, 0}));

    Finger(SDL_FINGERDOWN, 8, OnButton);
    // A slight slip of the finger must still count as a click.
    Finger(SDL_FINGERMOTION, 8, OnButton + Vec2(0.002F));
    Finger(SDL_FINGERUP, 8, OnButton);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_THAT(Vec3(m_stick->Direction(), 0), Near({0, 1, 0}));

    Finger(SDL_FINGERUP, 7, OnStick);
    EXPECT_FALSE(m_stick->IsHeld());
}

TEST_F(EventTranslatorTest, OnlyTheLeftButtonOfARealMouseClicks) {
    // SDL also makes mouse events out of touches, under this id. Taking them would count a tap
    // twice.
    Click(OnButton, SDL_TOUCH_MOUSEID);
    Click(OnButton, 0, SDL_BUTTON_RIGHT);
    // Share 0.8 lies beside the game, whose right edge is at 0.75.
    Click({0.8F, OnButton.y});
    EXPECT_EQ(m_clicks, 0);
    Click(OnButton);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(EventTranslatorTest, LosingTheFocusLetsGoOfEverythingWithoutAClick) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    Finger(SDL_FINGERDOWN, 1, OnStick);
    Finger(SDL_FINGERDOWN, 2, OnButton);
    ASSERT_TRUE(Input::Get().IsHeld(EKey::W) && m_stick->IsHeld());

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_FALSE(Engine::HasFocus());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    // The finger was lifted only after the focus came back. Its press was dropped with the focus,
    // so this must not click.
    Finger(SDL_FINGERUP, 2, OnButton);

    EXPECT_TRUE(Engine::HasFocus());
    EXPECT_FALSE(Input::Get().IsHeld(EKey::W));
    EXPECT_FALSE(m_stick->IsHeld());
    EXPECT_EQ(m_clicks, 0);
}

} // namespace
} // namespace Tests
