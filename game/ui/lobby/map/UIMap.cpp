/*
 * Shows a row of level cards that scrolls, and keeps the selected level, the buttons and the hint
 * in step with the card in the middle. Opening the map, the arrows and the end of a drag all lead
 * to SetCurrentLevel, which scrolls to the card and selects its level if that has been reached.
 * While the row moves, OnScrollValueChanged resizes the cards by their distance from the middle.
 * The go button may show an advertisement first; GoAction then hands over to the lobby and closes
 * the map.
 */
#include "game/ui/lobby/map/UIMap.h"

#include "framework/audio/Audio.h"
#include "framework/locale/Locale.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "game/flow/vocabulary/Constants.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/lobby/map/UIMapLevelEntry.h"
#include "game/ui/lobby/map/UIMapLevelsScroll.h"
#include "platform/services/Advertising.h"

namespace Qelvar {

REGISTER_COMPONENT(UIMap)

namespace {

constexpr float ShrinkPerCard = 0.5F;

/// The scroll position that centres a card, of at least two.
float CardPosition(int a_index, int a_cardCount) {
    // Of 5 cards, index 2 sits at 2 / 4 = 0.5. A single card would divide by zero, so callers make
    // sure that there are at least two.
    return static_cast<float>(a_index) / static_cast<float>(a_cardCount - 1);
}

} // namespace

void UIMap::OnCreate() {
    m_closeButton->e_onClick.Add(this, &UIMap::OnCloseClick);
    m_goButton->e_onClick.Add(this, &UIMap::OnGoClick);
    m_prevButton->e_onClick.Add(this, &UIMap::OnPrevClick);
    m_nextButton->e_onClick.Add(this, &UIMap::OnNextClick);
    m_scroll->e_onBeginDrag.Add(this, &UIMap::OnBeginDragEvent);
    m_scroll->e_onEndDrag.Add(this, &UIMap::OnEndDragEvent);
    m_scroll->e_onValueChanged.Add(this, &UIMap::OnScrollValueChanged);
}

void UIMap::Toggle(bool a_on) {
    if (a_on) {
        // The cards have to exist before a level is set, because SetCurrentLevel clamps to their
        // count.
        Refresh();
        SetCurrentLevel(GameInstance::MaxAvailableLevelIndex());
    }
    GetObject().SetActive(a_on);
}

void UIMap::Refresh() {
    if (!QelvarConfigs::I()) return;
    for (int level = 0; level < std::ssize(QelvarConfigs::I()->levels->data); ++level)
        if (UIMapLevelEntry* entry = GetUIEntry(level)) entry->Refresh(level);
}

UIMapLevelEntry* UIMap::GetUIEntry(int a_level) {
    return m_entries.Show(a_level, m_entryPrefab, *m_entryParent);
}

void UIMap::SetCurrentLevel(int a_index) {
    const int count = CardCount();
    // With no cards the upper bound is held at 0, since std::clamp must not be given one below its
    // lower bound.
    const int index = std::clamp(a_index, 0, std::max(count - 1, 0));
    // A scroll still under way is stopped first, so that two tweens never move the row at once.
    m_scrollTweener.Kill();
    if (count > 1) m_scrollTweener = m_scroll->TweenPosition(CardPosition(index, count), m_tweenDuration).ScaledTime();

    const bool reached = index <= GameInstance::MaxAvailableLevelIndex();
    const bool isLast = index == GameInstance::MaxLevelIndex();
    // The last level stays locked even once it is reached: if its index is 9 and 9 is available,
    // the go button is hidden and the hint speaks of future updates.
    const bool locked = !reached || isLast;
    m_goButton->GetObject().SetActive(!locked);
    m_completePrevHintText->SetText(
        Locale::GetText(isLast ? Constants::SID::UNLOCKS_IN_FUTURE_UPDATES : Constants::SID::COMPLETE_PREV_LEVELS));
    m_completePrevHintText->GetObject().SetActive(locked);
    m_prevButton->GetObject().SetActive(index > 0);
    m_nextButton->GetObject().SetActive(index < count - 1);

    // A card beyond the reached levels can be looked at, but the selection stays as it was.
    if (reached) GameInstance::SetSelectedLevelIndex(index);
    Audio::PlaySound(Constants::Sound::SWIPE);
}

int UIMap::GetNearestLevelIndex(float a_position, int a_cardCount) {
    if (a_position > 1) return GameInstance::MaxAvailableLevelIndex();
    for (int i = 1; i < a_cardCount; ++i) {
        const float ahead = CardPosition(i, a_cardCount) - a_position;
        // Compares the first card not behind the position with the one before it. With 5 cards and
        // a position of 0.6, card 3 at 0.75 is 0.15 away and card 2 at 0.5 only 0.1, so the answer
        // is 2. The strict comparison gives a tie to the lower index.
        if (ahead >= 0) return ahead < a_position - CardPosition(i - 1, a_cardCount) ? i : i - 1;
    }
    return 0;
}

int UIMap::NearestLevel() const {
    return GetNearestLevelIndex(m_scroll->Position(), CardCount());
}

void UIMap::OnScrollValueChanged(float a_position) {
    const int count = CardCount();
    if (count < 2) return;
    for (const UIMapLevelEntry* card : m_entries.All()) {
        // Turns a difference in scroll position back into a number of cards: with 5 cards and a
        // position of 0.5, card 3 at 0.75 is 0.25 * 4 = 1 card away and is drawn at half size.
        const float cardsAway =
            std::abs(a_position - CardPosition(card->LevelIndex(), count)) * static_cast<float>(count - 1);
        card->GetTransform().SetLocalScale(Vec3(1 - ShrinkPerCard * cardsAway));
    }
}

void UIMap::OnGoClick() {
    if (Advertising::Get().IsShowing()) return;
    const bool shown = GameInstance::Exist() && GameInstance::ShowADInterPlease(
                                                    this, [this](bool a_watched) { OnAdInterResult(a_watched); },
                                                    Constants::ADPlacement::LOBBY_GO_ACTION);
    // If an advertisement was shown, its result callback calls GoAction instead, whether or not it
    // was watched.
    if (!shown) GoAction();
}

void UIMap::GoAction() {
    LobbyGameMode* lobby = LobbyGameMode::Current();
    if (!lobby) return;
    lobby->GoAction();
    Toggle(false);
}

} // namespace Qelvar
