#include "tools/drive/bot/Bot.h"

#include "framework/core/Numbers.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/ui/hud/abilities/UIAbilitySelect.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Sight.h"

namespace Qelvar::Drive {

namespace {

/// It looks and decides this often, whatever the frame rate.
constexpr float ReactionSeconds = 0.2F;
/// How far its thumb may be off.
constexpr float WobbleDegrees = 15;
constexpr float WalkPatienceSeconds = 120;
/// How long it waits for a moving button to come to rest before it taps it where it is.
constexpr float SettlePatienceSeconds = 1;

bool IsInPlay(const Ref<Object>& a_object) {
    return a_object && a_object->IsActive();
}

} // namespace

Bot::Bot(Session& a_session, Hands& a_hands)
    : m_session(a_session), m_hands(a_hands), m_whims(a_session.Options().seed) {}

void Bot::Step(EMood a_mood) {
    AnswerOffers();
    std::optional<Battlefield> field = a_mood == EMood::Fight ? Battlefield::Look() : std::nullopt;
    if (field) NoticeLate(field->threats);
    Act(field, field ? std::optional(Pilot::ChooseGoal(*field)) : std::nullopt);
}

void Bot::NoticeLate(std::vector<Battlefield::Threat>& o_threats) {
    // A part that slides on its own, as the shards of a ring do, shows its speed by where it was at the look before.
    const double now = m_session.GameSeconds();
    const double since = now - std::exchange(m_glimpsedAt, now);
    for (Battlefield::Threat& threat : o_threats) {
        if (!threat.part || threat.velocity != Vec2(0) || since <= 0 || since > 2 * ReactionSeconds) continue;
        const auto before = std::ranges::find(m_glimpsed, threat.part, &Battlefield::Threat::part);
        if (before != m_glimpsed.end())
            threat.velocity = (threat.position - before->position) / static_cast<float>(since);
    }
    o_threats.swap(m_glimpsed);
    for (Battlefield::Threat& threat : o_threats) threat.position += threat.velocity * ReactionSeconds;
}

void Bot::StepTowards(const Pilot::Goal& a_goal) {
    AnswerOffers();
    Act(Battlefield::Look(), a_goal);
}

void Bot::Act(const std::optional<Battlefield>& a_field, const std::optional<Pilot::Goal>& a_goal) {
    if (a_field && a_goal)
        m_hands.Steer(
            ExtensionMethods::Rotate(m_pilot.Steer(*a_field, *a_goal), m_whims.Range(-WobbleDegrees, WobbleDegrees)));
    else
        m_hands.LetGoOfStick();
    m_session.Frames(std::max(m_session.FramesIn(ReactionSeconds), 1));
}

bool Bot::PlayUntil(const std::function<bool()>& a_condition, float a_seconds, EMood a_mood) {
    const double end = m_session.GameSeconds() + a_seconds;
    while (!a_condition() && m_session.GameSeconds() < end && Engine::HasFocus()) Step(a_mood);
    m_hands.LetGoOfStick();
    return a_condition();
}

bool Bot::WalkTo(Ref<Object> a_target, float a_radius) {
    return Approach(a_target, 0, [&] {
        const std::optional<Battlefield> field = Battlefield::Look();
        return field && glm::distance(field->leader, a_target->GetTransform().Position2D()) < a_radius;
    });
}

bool Bot::Occupy(Ref<Object> a_target) {
    return Approach(a_target, 1, [] { return false; });
}

bool Bot::Approach(Ref<Object> a_target, float a_radius, const std::function<bool()>& a_arrived) {
    const auto done = [&] { return !IsInPlay(a_target) || a_arrived(); };
    const double end = m_session.GameSeconds() + WalkPatienceSeconds;
    while (!done() && m_session.GameSeconds() < end && Engine::HasFocus())
        StepTowards({a_target->GetTransform().Position2D(), a_radius, 3});
    m_hands.LetGoOfStick();
    return done();
}

bool Bot::Tap(std::string_view a_name) {
    const auto aim = [&]() -> std::optional<Rect> {
        const std::vector<VisibleWidget> found = Sight::FindAll(a_name);
        const auto target = std::ranges::find_if(found, &VisibleWidget::tappable);
        return target != found.end() ? std::optional(target->rect) : std::nullopt;
    };
    // A button that is still flying in can leave the finger before it lifts, and then takes no click; a player waits
    // for it to settle, the more so when frames are far apart.
    std::optional<Rect> seen = aim();
    for (int frames = m_session.FramesIn(SettlePatienceSeconds); seen && frames > 0; --frames) {
        m_session.Frames();
        const std::optional<Rect> now = aim();
        if (now == seen) break;
        seen = now;
    }
    if (seen) m_hands.Tap(seen->Center());
    return seen.has_value();
}

void Bot::AnswerOffers() {
    const ActionGameMode* mode = GameMode::Initialized() ? ActionGameMode::Current() : nullptr;
    if (!mode || mode->IsOver()) return;
    if (mode->State() == ActionGameMode::EActionState::PAUSED)
        PickAbility();
    else if (!mode->Player()->Alive())
        Tap(m_watchesAds ? "ReviveYes" : "ReviveNo");
}

void Bot::PickAbility() {
    if (!Sight::IsTappable("Select")) return;
    const std::vector<UIAbilityEntry*> cards = Scenes::Find<UIAbilitySelect>()->OfferedEntries();
    if (!cards.empty()) {
        const UIAbilityEntry& card = *cards[m_whims.Range(0, static_cast<int>(cards.size()))];
        m_hands.Tap(Widget::Of(card.GetObject()).ScreenRect().Center());
    }
    Tap("Select");
}

} // namespace Qelvar::Drive
