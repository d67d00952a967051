/*
 * Binds an entry to a boost's record: it shows the id, loads the icon without holding up the
 * start, and rewrites the time left on each update.
 */
#include "game/ui/hud/boosts/UIBoostEntry.h"

#include "framework/core/PunchScale.h"
#include "framework/locale/TimerFormat.h"
#include "game/flow/vocabulary/Addresses.h"

namespace Qelvar {

REGISTER_COMPONENT(UIBoostEntry)

void UIBoostEntry::BeginPlay(BoostPtr a_data) {
    // Set first, because ID() reads m_data.
    m_data = std::move(a_data);
    m_id->SetText(ID());
    StartTask(RefreshIcon(m_data->id));
    ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.25F, 0.25F);
}

void UIBoostEntry::OnUpdate(float /*a_deltaTime*/) {
    if (m_data) m_timer->SetText(TimerFormat::ShortTime_ZeroesFree(m_data->RemainingSeconds()));
}

// The id is taken by value so that it lasts across the wait. Without a sprite the icon is left as
// it was.
Task<> UIBoostEntry::RefreshIcon(std::string a_id) {
    if (a_id.empty()) co_return;
    Asset<Sprite> sprite =
        co_await Assets::LoadAsync<Sprite>(fmt::format("{}T_Boost_{}.png", Constants::Path::BOOST_ICONS_FOLDER, a_id));
    if (!sprite) co_return;
    m_icon->SetSprite(std::move(sprite));
    m_icon->GetObject().SetActive(true);
    ExtensionMethods::DODefaultPunchScale(&m_icon->GetTransform(), 0.25F, 0.25F);
}

} // namespace Qelvar
