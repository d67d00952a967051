/*
 * Stands in for an ad network with the game's own views. The banner is made when first needed and
 * then switched on and off, while each full-screen request gets a new card that is polled every
 * frame.
 */
#include "platform/services/LocalAdvertising.h"

#include "platform/services/AdBanner.h"
#include "platform/services/AdCard.h"

namespace Platform {

namespace {

template <class View>
View* MakeView(std::string_view a_address) {
    Object* object = Instantiate(a_address);
    if (!object) return nullptr;
    object->KeepAcrossScenes();
    return object->GetComponent<View>();
}

} // namespace

std::unique_ptr<Advertising> Advertising::MakeLocal() {
    return std::make_unique<LocalAdvertising>();
}

void LocalAdvertising::SetBannerShown(bool a_shown) {
    m_bannerWanted = a_shown;
    RefreshBanner();
}

void LocalAdvertising::SetTexts(AdTexts a_texts) {
    m_texts = std::move(a_texts);
    RefreshBanner();
}

void LocalAdvertising::RefreshBanner() {
    // Without tips the banner stays hidden, but the wish is kept, so it appears once `SetTexts`
    // brings some.
    const bool shown = m_bannerWanted && !m_texts.tips.empty();
    if (shown && !m_banner) m_banner = MakeView<AdBanner>("services/ad_banner");
    if (!m_banner) return;
    m_banner->SetTips(m_texts.tips);
    m_banner->GetObject().SetActive(shown);
}

Task<bool> LocalAdvertising::Present(EKind a_kind, std::string) {
    // A preset answer ends the task without a card; only `Watched` counts as watched.
    if (m_answer != EAdAnswer::Player) co_return m_answer == EAdAnswer::Watched;

    const Ref card = MakeView<AdCard>("services/ad_card");
    if (!card) co_return false;
    card->Show(m_texts, a_kind == EKind::Rewarded);
    while (card && !card->IsClosed()) co_await NextFrame();
    // A card that was destroyed from elsewhere counts as not watched.
    if (!card) co_return false;
    card->GetObject().Destroy();
    co_return card->WasWatched();
}

} // namespace Platform
