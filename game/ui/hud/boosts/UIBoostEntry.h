#pragma once

#include "game/flow/boosts/BoostsController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// A running boost's icon and the time that it has left.
class UIBoostEntry final : public Component {
public:
    /// It reads the live record, so a boost that is extended needs no refresh.
    void BeginPlay(BoostPtr a_data);
    void EndPlay() { GetObject().Destroy(); }

    /// Empty until the start.
    std::string_view ID() const { return m_data ? m_data->id : std::string_view(); }

private:
    void OnUpdate(float a_deltaTime) override;
    Task<> RefreshIcon(std::string a_id);

    Ref<Label> m_id;
    Ref<Image> m_icon;
    Ref<Label> m_timer;
    BoostPtr m_data;

    AUTHORED_FIELDS(UIBoostEntry, Component, m_id, m_icon, m_timer)
};

} // namespace Qelvar
