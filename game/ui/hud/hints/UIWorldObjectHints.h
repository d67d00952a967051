#pragma once

#include "framework/core/WithTickingCoroutine.h"
#include "game/Game.h"

namespace Qelvar {

class ActionGameQuests;
class UIWorldObjectHintImage;

/// Gives each of the pointers among its children the quest zone that it is to follow, once a tick.
class UIWorldObjectHints final : public WithTickingCoroutine {
public:
    void BeginPlay(ActionGameQuests* a_quests);
    void EndPlay();
    void Toggle(bool a_on);

private:
    void TickRoutine() override;
    void InitChildEntries();

    Ref<ActionGameQuests> m_quests;
    std::vector<Ref<UIWorldObjectHintImage>> m_hints;

    AUTHORED_FIELDS(UIWorldObjectHints, WithTickingCoroutine)
};

} // namespace Qelvar
