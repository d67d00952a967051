/*
 * Plays random touches, keys, focus changes, ad answers, clock jumps and relaunches into the game.
 * Act draws one weighted habit; the touching ones take a target from Aim and go to Input through
 * Press and Release. m_fingers and m_keys hold what is down, so a later act can lift what an
 * earlier one left. They must change together with the calls to Input, except in ForgetPresses.
 * The chances here come from m_dice, so an added or reordered draw turns the same seed into
 * another run.
 */
#include "tools/drive/monkey/Mischief.h"

#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/host/EventTranslator.h"
#include "platform/ui/VisibleWidgets.h"

namespace Qelvar::Drive {

namespace {

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

} // namespace

void Mischief::Act() {
    struct Habit {
        int share;
        void (Mischief::*act)();
    };
    static constexpr Habit Habits[] = {
        {68, &Mischief::Tap},      {24, &Mischief::DoubleTap}, {30, &Mischief::TwoFingers}, {16, &Mischief::Drag},
        {12, &Mischief::Hold},     {20, &Mischief::Lift},      {10, &Mischief::Key},        {3, &Mischief::Wheel},
        {6, &Mischief::LoseFocus}, {8, &Mischief::ChangeAds},  {2, &Mischief::JumpClock},   {1, &Mischief::Relaunch}};
    // The shares are weights, not percentages: they add up to 200 here. Since the sum is taken
    // from the table, a habit can be added or reweighted alone.
    int total = 0;
    for (const Habit& habit : Habits) total += habit.share;
    const Habit* habit = Habits;
    // Takes shares off the roll until the rest fits. A roll of 100 loses 68, then 24, and the 8
    // left is below 30, which makes it TwoFingers. A roll below the total cannot run past the last
    // habit.
    for (int roll = m_dice.Range(0, total); roll >= habit->share; ++habit) roll -= habit->share;
    (this->*habit->act)();

    // FewFrames may run no frame, and then the next act falls into the same frame as this one.
    if (Chance(0.5F))
        FewFrames();
    else
        m_session.Wait(m_dice.Range(0.1F, 0.6F));
}

// Release erases from m_fingers, so the loop takes the first finger afresh each time instead of
// iterating.
void Mischief::HandsOff() {
    m_journal.Note("hands off");
    while (!m_fingers.empty()) Release(m_fingers.begin()->first);
    for (const EKey key : std::exchange(m_keys, {})) Input::Get().SetKey(key, false);
}

void Mischief::Tap() {
    const Target target = Aim();
    m_journal.Note("tap {}", target.name);
    const PointerId finger = Press(target.position);
    FewFrames();
    Release(finger);
}

void Mischief::DoubleTap() {
    const Target target = Aim();
    const int taps = Chance(0.8F) ? 2 : 5;
    m_journal.Note("tap {} times {}", taps, target.name);
    for (int i = 0; i < taps; ++i) {
        // Each tap is a new finger at the spot first aimed at, even if an earlier tap has changed
        // what lies there.
        const PointerId finger = Press(target.position);
        FewFrames();
        Release(finger);
        FewFrames();
    }
}

void Mischief::TwoFingers() {
    // Both aims come before either press, so neither sees what the other finger does. They may
    // pick the same widget.
    const Target first = Aim();
    const Target second = Aim();
    m_journal.Note("tap at once {} and {}", first.name, second.name);
    const PointerId one = Press(first.position);
    const PointerId other = Press(second.position);
    FewFrames();
    Release(one);
    if (Chance(0.4F)) FewFrames();
    Release(other);
}

void Mischief::Drag() {
    const Target target = Aim();
    // It may leave the picture, as a mouse does.
    const Vec2 end = target.position + m_dice.InsideUnitCircle() * Screen::Size().x;
    // At least one frame, or the finger would never move to the end. Four frames put it at 0.25,
    // 0.5, 0.75 and 1 of the way.
    const int frames = std::max(m_session.FramesIn(m_dice.Range(0.0F, 0.8F)), 1);
    const bool lifts = Chance(0.7F);
    m_journal.Note("drag {} to {:.0f},{:.0f}{}", target.name, end.x, end.y, lifts ? "" : " and hold");
    const PointerId finger = Press(target.position);
    for (int frame = 1; frame <= frames; ++frame) {
        m_fingers[finger] = glm::mix(target.position, end, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Get().PointerMove(finger, m_fingers[finger]);
        m_session.Frames();
    }
    if (lifts) Release(finger);
}

void Mischief::Hold() {
    const Target target = Aim();
    // Press runs while the arguments are worked out, so the finger is down before the note is
    // written. It stays down for a later act to lift or forget.
    m_journal.Note("hold {} with finger {}", target.name, Press(target.position));
}

void Mischief::Lift() {
    if (m_fingers.empty()) return;
    const PointerId finger = std::next(m_fingers.begin(), m_dice.Range(0, static_cast<int>(m_fingers.size())))->first;
    m_journal.Note("lift finger {}", finger);
    Release(finger);
}

void Mischief::Key() {
    const auto key = static_cast<EKey>(m_dice.Range(0, static_cast<int>(EKey::Count)));
    // A key that was already in the set is let go, so the same draw twice is a press and a
    // release.
    const bool down = m_keys.insert(key).second;
    if (!down) m_keys.erase(key);
    m_journal.Note("key {} {}", KeyName(key), down ? "down" : "up");
    Input::Get().SetKey(key, down);
}

void Mischief::Wheel() {
    const Target target = Aim();
    m_journal.Note("wheel over {}", target.name);
    Input::Get().Wheel(target.position, m_dice.Range(-8.0F, 8.0F));
}

void Mischief::LoseFocus() {
    m_journal.Note("focus off");
    ChangeFocus(false);
    ForgetPresses();
    m_session.Wait(m_dice.Range(0.0F, 30.0F));
    if (Chance(0.2F)) JumpClock();
    // Leaves without regaining focus: the game is killed or restarted while in the background.
    if (Chance(0.05F)) return Relaunch();
    ChangeFocus(true);
}

void Mischief::ChangeAds() {
    static constexpr std::pair<EAdAnswer, std::string_view> Answers[] = {{EAdAnswer::Watched, "watched"},
                                                                         {EAdAnswer::Skipped, "skipped"},
                                                                         {EAdAnswer::None, "none"},
                                                                         {EAdAnswer::Player, "card"}};
    const auto [answer, name] = Answers[m_dice.Range(0, static_cast<int>(std::size(Answers)))];
    m_journal.Note("ads {}", name);
    m_session.SetAdAnswer(answer);
}

void Mischief::JumpClock() {
    // From a minute to a year, and now and then backwards.
    const double seconds = std::pow(10.0, m_dice.Range(1.8F, 7.5F)) * (Chance(0.25F) ? -1 : 1);
    m_journal.Note("clock {:+.0f}", seconds);
    Clock::Advance(seconds);
}

void Mischief::Relaunch() {
    ForgetPresses();
    if (Chance(0.6F)) {
        m_journal.Note("kill");
        m_session.Kill();
    } else {
        m_journal.Note("restart");
        m_session.Restart();
    }
}

Mischief::Target Mischief::Aim() {
    std::vector<VisibleWidget> widgets = Chance(0.9F) ? VisibleWidgets() : std::vector<VisibleWidget>();
    // When this leaves nothing, the target is a bare point on the screen, as it is for the one aim
    // in ten that starts without widgets.
    if (Chance(0.9F)) std::erase_if(widgets, [](const VisibleWidget& a_seen) { return !a_seen.tappable; });
    if (widgets.empty()) {
        const Vec2 position = AnywhereIn(WholeScreen());
        return {position, fmt::format("{:.0f},{:.0f}", position.x, position.y)};
    }
    const VisibleWidget& chosen = widgets[m_dice.Range(0, static_cast<int>(widgets.size()))];
    return {Chance(0.7F) ? chosen.rect.Center() : AnywhereIn(chosen.rect), chosen.path};
}

Vec2 Mischief::AnywhereIn(const Rect& a_area) {
    // Braces fix the order of the two draws, x before y; parentheses would leave it to the
    // compiler.
    return a_area.min + a_area.Size() * Vec2{m_dice.Value(), m_dice.Value()};
}

PointerId Mischief::Press(Vec2 a_position) {
    const PointerId finger = m_nextFinger++;
    m_fingers[finger] = a_position;
    Input::Get().PointerDown(finger, a_position);
    return finger;
}

void Mischief::Release(PointerId a_finger) {
    // The position is read before the erase, and is where the finger was last put.
    Input::Get().PointerUp(a_finger, m_fingers[a_finger]);
    m_fingers.erase(a_finger);
}

void Mischief::ForgetPresses() {
    m_fingers.clear();
    m_keys.clear();
}

} // namespace Qelvar::Drive
