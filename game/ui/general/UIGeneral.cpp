/*
 * Gives the lobby and the levels static calls that back out when the manager does not exist.
 * Toasts go on to whichever interface is present, flying items are built from a prefab loaded
 * asynchronously, and the settings toggle also decides whether game time runs.
 */
#include "game/ui/general/UIGeneral.h"

#include "framework/ui-kit/UIResVFXBunchAsync.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/statics/Pause.h"
#include "game/flow/vocabulary/Addresses.h"
#include "game/ui/general/UISettingsPanel.h"
#include "game/ui/hud/UIAction.h"
#include "game/ui/lobby/UILobby.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"

namespace Qelvar {

REGISTER_COMPONENT(UIGeneral)

namespace {

// Whether the level has its own reason to keep time stopped, apart from the settings. With no
// current level it has none.
bool LevelHoldsTime() {
    const ActionGameMode* level = ActionGameMode::Current();
    return level && (level->State() == ActionGameMode::EActionState::PAUSED || level->IsOver());
}

} // namespace

void UIGeneral::ShowPopup(std::string_view a_sid, float a_showTime) {
    if (!Exist()) return;
    if (UILobby::Exist())
        UILobby::ShowPopup(a_sid, a_showTime);
    else if (UIAction::Exist())
        UIAction::ShowPopup(a_sid, a_showTime);
}

void UIGeneral::ShowItemVFX(const Item& a_item, Vec3 a_worldPos, Ref<Transform> a_aim, float a_scale,
                            bool a_fromWorldToScreenSpace) {
    if (!Exist()) return;
    // A world position is projected to the screen, then to canvas units, and loses its depth.
    // Without a main camera it is passed on unconverted.
    if (const Camera* camera = Camera::Main(); camera && a_fromWorldToScreenSpace)
        a_worldPos = {Canvas::ScreenToCanvas(Vec2(camera->WorldToScreen(a_worldPos))), 0};
    I().StartTask(I().FlyItem(a_item, a_worldPos, a_aim, a_scale));
}

// The parameters are taken by value because the task is suspended while the prefab loads, and
// references to the caller's arguments could dangle by then.
Task<> UIGeneral::FlyItem(Item a_item, Vec3 a_start, Ref<Transform> a_aim, float a_scale) {
    using namespace Constants::Path;
    const Object* object = co_await InstantiateAsync(std::string(VFX_RES_BUNCH_PREFAB), {.parent = &GetObject()});
    if (auto* bunch = object ? object->GetComponent<UIResVFXBunchAsync>() : nullptr)
        bunch->Init(a_item, SubAsset(ITEMS_ICONS_ATLAS, a_item.TypeIDPair()), a_aim, a_start, a_scale);
}

void UIGeneral::ToggleSettings(bool a_on) {
    if (!Exist()) return Log::Error("UIGeneral doesn't exitst!");
    I().m_settings->Toggle(a_on);
    // Closing the settings over a paused level gives false || true, so time stays stopped.
    QelvarStatics::ToggleGamePauseTimeScale(a_on || LevelHoldsTime());
}

bool UIGeneral::AreSettingsOpen() {
    return Exist() && I().m_settings && I().m_settings->GetObject().IsActive();
}

} // namespace Qelvar
