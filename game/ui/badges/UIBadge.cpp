/*
 * Fills a badge's widgets from an item and hands clicks to the callback given with it.
 */
#include "game/ui/badges/UIBadge.h"

#include "game/flow/statics/Presentation.h"

namespace Qelvar {

REGISTER_COMPONENT(UIBadge)

void UIBadge::Refresh(const Item& a_item, std::optional<Item> a_progress, Callback a_callback) {
    Progress = std::move(a_progress);
    m_clickCallback = std::move(a_callback);
    // Has to precede the lines below, since ID() and State() read m_item.
    m_item = a_item;

    QelvarStatics::LoadBadgeIcon(m_icon.Get(), ID());
    // Relies on NONE being ordered below the earned states.
    const bool earned = State() > ERewardState::NONE;
    m_icon->SetGrey(!earned);
    m_icon->SetColor(earned ? Color() : m_unearnedTint);
    m_amountBG->SetActive(m_item.amount > 1);
    m_amount->SetText(fmt::to_string(m_item.amount));
    m_newIndication->SetActive(State() == ERewardState::NEW);
}

void UIBadge::OnButtonClick() {
    // An empty callback makes the click do nothing.
    if (m_clickCallback) m_clickCallback(*this);
}

} // namespace Qelvar
