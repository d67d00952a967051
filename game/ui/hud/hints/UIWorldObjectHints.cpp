/*
 * Collects the pointers among its direct children and, on each tick, hands them the quest point
 * that matches their id. BeginPlay stores the quests and prepares the pointers before switching
 * the tick on, since Toggle runs a tick at once. Switching off clears their targets, which hides
 * them.
 */
#include "game/ui/hud/hints/UIWorldObjectHints.h"

#include "game/flow/modes/GameMode.h"
#include "game/flow/quests/ActionGameQuests.h"
#include "game/ui/hud/hints/UIWorldObjectHintImage.h"

namespace Qelvar {

REGISTER_COMPONENT(UIWorldObjectHints)

void UIWorldObjectHints::BeginPlay(ActionGameQuests* a_quests) {
    m_quests = a_quests;
    InitChildEntries();
    for (UIWorldObjectHintImage* hint : Live(m_hints))
        hint->BeginPlay(GetObject().GetComponentInParent<Canvas>(), Camera::Main());
    Toggle(true);
}

void UIWorldObjectHints::EndPlay() {
    Toggle(false);
    for (UIWorldObjectHintImage* hint : Live(m_hints)) hint->EndPlay();
}

// Children are gathered here alone, so a pointer added later is not followed until the next
// BeginPlay.
void UIWorldObjectHints::InitChildEntries() {
    m_hints.clear();
    for (const Object* child : GetObject().Children())
        if (auto* hint = child->GetComponent<UIWorldObjectHintImage>()) m_hints.emplace_back(hint);
}

void UIWorldObjectHints::Toggle(bool a_on) {
    ToggleTickCoroutine(a_on);
    if (a_on) return TickRoutine();
    for (UIWorldObjectHintImage* hint : Live(m_hints)) hint->Refresh(nullptr);
}

void UIWorldObjectHints::TickRoutine() {
    WithTickingCoroutine::TickRoutine();
    // Without a game mode or quests the pointers keep their last targets.
    if (!GameMode::Exist() || !m_quests) return;
    for (UIWorldObjectHintImage* hint : Live(m_hints)) hint->Refresh(m_quests->GetQuestPoint(hint->objectOfInterestId));
}

} // namespace Qelvar
