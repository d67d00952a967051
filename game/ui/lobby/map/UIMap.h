#pragma once

#include "game/Game.h"
#include "game/ui/lobby/map/UIMapLevelEntry.h"
#include "game/ui/widgets/ViewList.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Qelvar {

class UIMapLevelsScroll;

/// A row of level cards, of which the one in the middle is picked. The last level is always one that is still to come.
class UIMap final : public Component {
public:
    /// Opens on the highest unlocked level.
    void Toggle(bool a_on);

    /// The card nearest to a scroll position, the lower of two as near. Past the end it is the highest unlocked level.
    static int GetNearestLevelIndex(float a_position, int a_cardCount);

private:
    void OnCreate() override;
    void Refresh();
    UIMapLevelEntry* GetUIEntry(int a_level);
    void SetCurrentLevel(int a_index);
    int CardCount() const { return static_cast<int>(m_entries.All().size()); }
    int NearestLevel() const;

    void OnBeginDragEvent() { m_scrollTweener.Kill(); }
    void OnEndDragEvent() { SetCurrentLevel(NearestLevel()); }
    void OnScrollValueChanged(float a_position);
    void OnNextClick() { SetCurrentLevel(NearestLevel() + 1); }
    void OnPrevClick() { SetCurrentLevel(NearestLevel() - 1); }
    void OnCloseClick() { Toggle(false); }
    void OnGoClick();
    void OnAdInterResult(bool /*a_watched*/) { GoAction(); }
    void GoAction();

    Ref<UIMapLevelsScroll> m_scroll;
    Asset<Template> m_entryPrefab;
    Ref<Object> m_entryParent;
    Ref<Button> m_closeButton;
    Ref<Button> m_goButton;
    Ref<Button> m_prevButton;
    Ref<Button> m_nextButton;
    Ref<Label> m_completePrevHintText;
    float m_tweenDuration = 1;

    ViewList<UIMapLevelEntry> m_entries;
    Tween m_scrollTweener;

    AUTHORED_FIELDS(UIMap, Component, m_scroll, m_entryPrefab, m_entryParent, m_closeButton, m_goButton, m_prevButton,
                    m_nextButton, m_completePrevHintText, m_tweenDuration)
};

} // namespace Qelvar
