/*
 * Implements what a scenario can say and lists it in one table of forms. Each function gets a Step
 * with the words that its form leaves open, acts through the session, the hands or the bot, or
 * looks at the screen and the game, and gives back a reason if it failed. The `until` commands let
 * the game run until a condition holds or time is up, while the `expect` commands judge the
 * present moment. A change that takes time thus needs an `until` before its `expect`.
 */
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "platform/core/Clock.h"
#include "platform/host/EventTranslator.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Progress.h"
#include "tools/drive/ScenarioCommand.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bot/Bot.h"

#include <fmt/ranges.h>

namespace Qelvar::Drive {

namespace {

constexpr float PatienceSeconds = 60;
constexpr float LongestPlaySeconds = 600;
constexpr std::nullopt_t Done = std::nullopt;

// The reason is put together even when the condition holds, so building it must not depend on a
// failure.
Failure Unless(bool a_held, std::string a_reason) {
    return a_held ? Done : Failure(std::move(a_reason));
}

Failure Await(const Step& a_step, const std::function<bool()>& a_condition) {
    if (a_step.session.Until(a_condition, PatienceSeconds)) return Done;
    return fmt::format("not within {} s; the scene is {}", PatienceSeconds, Scenes::ActiveName());
}

/// Finds where to press the object that the first argument names.
Failure Aim(const Step& a_step, Vec2& o_position) {
    const std::vector<VisibleWidget> found = Sight::FindAll(a_step.Word(0));
    if (found.empty()) return "it is not visible";
    // A widget that takes a tap is preferred, then one that is merely in reach, so a covered
    // object of the same name does not get in the way. Without either, the hit test at the first
    // one's centre tells what lies on top.
    auto target = std::ranges::find_if(found, &VisibleWidget::tappable);
    if (target == found.end()) target = std::ranges::find_if(found, Sight::IsInReach);
    if (target == found.end()) {
        const Widget* cover = HitTest(found.front().rect.Center()).widget;
        return cover ? "it is covered by " + cover->GetObject().Path() : "it takes no presses";
    }
    o_position = target->rect.Center();
    return Done;
}

Failure Wait(const Step& a_step) {
    a_step.session.Wait(a_step.Number(0));
    return Done;
}

Failure UntilScene(const Step& a_step) {
    return Await(a_step, [&] { return Scenes::ActiveName() == a_step.Word(0); });
}

/// The arguments are a state and a name.
bool IsInState(const Step& a_step) {
    if (a_step.Word(0) == "tappable") return Sight::IsTappable(a_step.Word(1));
    // `hidden` is anything not visible, so an object that does not exist passes as hidden.
    return Sight::IsVisible(a_step.Word(1)) == (a_step.Word(0) == "visible");
}

Failure UntilState(const Step& a_step) {
    return Await(a_step, [&] { return IsInState(a_step); });
}

Failure ExpectState(const Step& a_step) {
    return Unless(IsInState(a_step), "it is not " + a_step.Word(0));
}

Failure ExpectScene(const Step& a_step) {
    return Unless(Scenes::ActiveName() == a_step.Word(0), "the scene is " + Scenes::ActiveName());
}

Failure ExpectText(const Step& a_step) {
    const std::vector<std::string> texts = Sight::TextsOf(a_step.Word(0));
    return Unless(std::ranges::count(texts, a_step.Word(1)) > 0, fmt::format("its visible texts are {}", texts));
}

Failure Tap(const Step& a_step) {
    Vec2 position;
    if (Failure failure = Aim(a_step, position)) return failure;
    a_step.hands.Tap(position);
    return Done;
}

// Presses the first match even where something covers it, which Tap would refuse.
Failure TapAnyway(const Step& a_step) {
    const std::vector<VisibleWidget> found = Sight::FindAll(a_step.Word(0));
    if (!found.empty()) a_step.hands.Tap(found.front().rect.Center());
    return Unless(!found.empty(), "it is not visible");
}

Failure Drag(const Step& a_step) {
    Vec2 from;
    if (Failure failure = Aim(a_step, from)) return failure;
    // The script gives the way in canvas units, the hands work in pixels: at 2 pixels a unit,
    // `drag Map 100 0 1` travels 200 pixels.
    const Vec2 travel = Vec2(a_step.Number(1), a_step.Number(2)) * Canvas::PixelsPerUnit();
    a_step.hands.Drag(from, from + travel, a_step.Number(3));
    return Done;
}

Failure Stick(const Step& a_step) {
    if (!a_step.hands.Steer({a_step.Number(0), a_step.Number(1)})) return "there is no joystick within reach";
    // The stick stays held during the wait, and has to be let go or it would still steer during
    // the next command.
    a_step.session.Wait(a_step.Number(2));
    a_step.hands.LetGoOfStick();
    return Done;
}

Failure Key(const Step& a_step) {
    const std::optional<EKey> key = KeyFromName(a_step.Word(0));
    if (key) a_step.hands.HoldKey(*key, a_step.Number(1));
    return Unless(key.has_value(), "there is no such key");
}

/// Waits for the object of the world that the first argument names.
Ref<Object> AwaitObject(const Step& a_step) {
    Ref<Object> found;
    // The bot plays on while the object is not there yet. The condition stores what it finds, so
    // the reference stays null only if patience runs out.
    a_step.bot.PlayUntil([&] { return static_cast<bool>(found = Sight::FindInWorld(a_step.Word(0))); },
                         PatienceSeconds);
    return found;
}

Failure Walk(const Step& a_step) {
    const Ref<Object> target = AwaitObject(a_step);
    if (!target) return "there is no such object";
    return Unless(a_step.bot.WalkTo(target, 0.8F), "the leader did not get there");
}

Failure Occupy(const Step& a_step) {
    const Ref<Object> target = AwaitObject(a_step);
    if (!target) return "there is no such object";
    return Unless(a_step.bot.Occupy(target), "it is still there");
}

// Gives Done whether the level is over or the time ran out, so a script has to check the outcome
// with a line of its own.
Failure Autoplay(const Step& a_step) {
    a_step.bot.PlayUntil([] { return ActionGameMode::Current() && ActionGameMode::Current()->IsOver(); },
                         a_step.Number(0));
    return Done;
}

Failure Revives(const Step& a_step) {
    a_step.bot.SetWatchesAds(a_step.Word(0) == "taken");
    return Done;
}

/// The arguments are a mood, a state and a name.
Failure PlayUntilShown(const Step& a_step) {
    const Bot::EMood mood = a_step.Word(0) == "idle" ? Bot::EMood::Idle : Bot::EMood::Fight;
    const auto holds = a_step.Word(1) == "tappable" ? Sight::IsTappable : Sight::IsVisible;
    // Unlike `autoplay SECONDS`, this fails when its time, 600 seconds, runs out first.
    return Unless(a_step.bot.PlayUntil([&] { return holds(a_step.Word(2)); }, LongestPlaySeconds, mood),
                  "it never showed");
}

/// In the player's store, and else in the scene's.
float HeldAmount(const Step& a_step) {
    // An item in neither store counts as 0, so `expect item` with an amount of 0 passes for
    // something never owned.
    ItemPtr item = GameInstance::GetItem(a_step.Word(0), a_step.Word(1));
    if (!item && GameMode::Initialized()) item = GameMode::I().Store->Get(a_step.Word(0), a_step.Word(1), false);
    return item ? static_cast<float>(item->amount) : 0;
}

Failure ExpectItem(const Step& a_step) {
    return Unless(HeldAmount(a_step) == a_step.Number(2), fmt::format("the amount is {}", HeldAmount(a_step)));
}

Failure ExpectItemAtLeast(const Step& a_step) {
    return Unless(HeldAmount(a_step) >= a_step.Number(2), fmt::format("the amount is {}", HeldAmount(a_step)));
}

Failure Ads(const Step& a_step) {
    // The keys repeat the choices in the form of `ads`; a choice added there alone makes `at`
    // throw.
    static const std::map<std::string, EAdAnswer> Answers{{"watched", EAdAnswer::Watched},
                                                          {"skipped", EAdAnswer::Skipped},
                                                          {"none", EAdAnswer::None},
                                                          {"card", EAdAnswer::Player}};
    a_step.session.SetAdAnswer(Answers.at(a_step.Word(0)));
    return Done;
}

Failure Focus(const Step& a_step) {
    ChangeFocus(a_step.Word(0) == "on");
    return Done;
}

Failure AdvanceClock(const Step& a_step) {
    Clock::Advance(a_step.Number(0));
    return Done;
}

Failure Restart(const Step& a_step) {
    a_step.session.Restart();
    return Done;
}

Failure Kill(const Step& a_step) {
    a_step.session.Kill();
    return Done;
}

// The progress has to be read before the game is killed, and again only once a game mode has
// started, since there may be nothing to read until then. The texts are compared as a whole, so
// one changed amount, level or volume is enough to fail.
Failure KillAndCompare(const Step& a_step) {
    const std::string before = DescribeProgress();
    a_step.session.Kill();
    if (Failure failure = Await(a_step, GameMode::Initialized)) return failure;
    const std::string after = DescribeProgress();
    return Unless(after == before, fmt::format("the progress was\n{}and now is\n{}", before, after));
}

Failure ExpectAchievement(const Step& a_step) {
    const int progress = AchievementProgress(a_step.Word(0));
    return Unless(static_cast<float>(progress) == a_step.Number(1), fmt::format("its progress is {}", progress));
}

Failure ExpectReminders(const Step& a_step) {
    // Another kind of service counts as having nothing scheduled, which satisfies `none`.
    const auto* service = dynamic_cast<const LocalNotifications*>(&NotificationService::Get());
    const std::size_t count = service ? service->Contents().scheduled.size() : 0;
    return Unless((count > 0) == (a_step.Word(0) == "some"), fmt::format("{} are scheduled", count));
}

Failure Shot(const Step& a_step) {
    return Unless(a_step.session.SaveScreenshot(a_step.Word(0)), "the picture could not be saved");
}

Failure Dump(const Step&) {
    fmt::print("{}", Sight::Dump());
    return Done;
}

// Arguments are numbered by the open words alone: `expect item coin gold at least 5` leaves
// `coin`, `gold` and `5`, so the amount is number 2 with or without `at least`. Reordering the
// open words of a form means changing its function too. The first form that fits wins.
constexpr ScenarioCommand Commands[] = {
    {"wait SECONDS", Wait},
    {"until scene NAME", UntilScene},
    {"until visible|hidden|tappable NAME", UntilState},
    {"tap NAME", Tap},
    {"tap NAME anyway", TapAnyway},
    {"drag NAME DX DY SECONDS", Drag},
    {"stick X Y SECONDS", Stick},
    {"key KEY SECONDS", Key},
    {"walk NAME", Walk},
    {"occupy NAME", Occupy},
    {"autoplay SECONDS", Autoplay},
    {"autoplay|idle until visible|tappable NAME", PlayUntilShown},
    {"revives taken|declined", Revives},
    {"ads watched|skipped|none|card", Ads},
    {"focus on|off", Focus},
    {"clock +SECONDS", AdvanceClock},
    {"restart", Restart},
    {"kill", Kill},
    {"kill and compare", KillAndCompare},
    {"retry", nullptr},
    {"done", nullptr},
    {"expect scene NAME", ExpectScene},
    {"expect visible|hidden|tappable NAME", ExpectState},
    {"expect text NAME TEXT", ExpectText},
    {"expect item TYPE ID AMOUNT", ExpectItem},
    {"expect item TYPE ID at least AMOUNT", ExpectItemAtLeast},
    {"expect achievement ID AMOUNT", ExpectAchievement},
    {"expect reminders some|none", ExpectReminders},
    {"shot FILE", Shot},
    {"dump", Dump},
};

} // namespace

// The table lives as long as the program, so parsed lines can keep pointers to its entries.
std::span<const ScenarioCommand> ScenarioCommands() {
    return Commands;
}

} // namespace Qelvar::Drive
