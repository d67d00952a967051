#pragma once

#include "framework/core/AManager.h"
#include "game/Game.h"
#include <functional>

namespace Corvel {
struct Attribute;
class UIPopUps;
} // namespace Corvel

namespace Qelvar {

class ActionGameMode;
class Subject;
class UIAbilitySelect;
class UIActionExitPanel;
class UIActionGameComplete;
class UIActionLevelProgress;
class UIActionRevivePanel;
class UIActionSquadSubjects;
class UIActionSquadSupportButton;
class UIAdBreak;
class UIPlayerLevelProgress;
class UIWorldObjectHints;
struct ActionLevelData;
struct ActionLevelResult;

/// The level's HUD. It starts and ends its panels with the level, and is everybody's way to open them.
class UIAction final : public AManager<UIAction> {
public:
    using Ids = std::vector<std::string>;

    static void ShowPopup(std::string_view a_sid, float a_showTime);
    /// Opening pauses the level at once and shows the offer after the delay, in real seconds. Closing resumes the
    /// level, unless another level-up is waiting for its choice.
    static void ToggleSelectAbility(bool a_on, const Ids& a_abilities = {}, const Ids& a_ownedAbilities = {},
                                    float a_delay = 0);
    /// The callback is told whether the leader is to be revived.
    static void ToggleRevivePanel(bool a_on, std::function<void(bool)> a_resultCallback);
    static void ToggleExitPanel(bool a_on);
    static void ToggleAdBreak(bool a_on);

    void BeginPlay(ActionGameMode& a_gameMode);
    void EndPlay();

private:
    /// Null, with an error logged, when the scene has no HUD.
    static UIAction* Require();

    void OnLateUpdate(float a_deltaTime) override;

    void ToggleSubsToEvents(bool a_on);
    void OnGameOverEvent(const ActionLevelResult& a_result, const ActionLevelData& a_data);
    void OnNewLevelEvent(Vec4 a_data, const Ids& a_abilitiesToSelectFrom, const Ids& a_ownedAbilities);
    void OnSquadSubjectAttributeChangeEvent(Subject& a_subj, const Attribute& a_attribute,
                                            const AttributeModifier& a_mf);

    bool LevelIsOver() const;
    void OpenSelection(const Ids& a_abilities, const Ids& a_ownedAbilities, float a_delay);
    Task<> ShowSelectionAfter(float a_delay, Ids a_abilities, Ids a_ownedAbilities);
    void CloseSelection();
    void HideSelection();

    Ref<UIPopUps> m_popUps;
    Ref<UIActionLevelProgress> m_levelProgress;
    Ref<UIPlayerLevelProgress> m_playerLevelProgress;
    Ref<UIActionSquadSubjects> m_squadSubjects;
    Ref<UIAbilitySelect> m_abilitySelect;
    Ref<UIActionRevivePanel> m_revive;
    Ref<UIActionGameComplete> m_gameComplete;
    Ref<UIActionExitPanel> m_exitPanel;
    Ref<UIActionSquadSupportButton> m_supportUnitButton;
    Ref<UIWorldObjectHints> m_hints;
    Ref<UIAdBreak> m_adBreak;
    Ref<ActionGameMode> m_gameMode;

    /// From a level-up to its choice.
    bool m_choosing = false;
    /// Levels gained meanwhile, each of which is owed a choice.
    int m_queuedChoices = 0;
    TaskHandle m_delayedSelection;

    AUTHORED_FIELDS(UIAction, AManager<UIAction>, m_popUps, m_levelProgress, m_playerLevelProgress, m_squadSubjects,
                    m_abilitySelect, m_revive, m_gameComplete, m_exitPanel, m_supportUnitButton, m_hints, m_adBreak)
};

} // namespace Qelvar
