/*
 * Loads the requested equipment in a task, shows it and then tells the figure's visual. A body
 * replaces the model on this object, while a weapon is created as a child after the old children
 * are destroyed.
 */
#include "game/ui/visuals/EquipmentSocketVisual.h"

#include "framework/core/PunchScale.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"

namespace Qelvar {

REGISTER_COMPONENT(EquipmentSocketVisual)

void EquipmentSocketVisual::BeginPlay(SubjectVisual_Base* a_subjVisual) {
    m_subjVisual = a_subjVisual;
}

void EquipmentSocketVisual::Refresh(EquipmentData::EType a_type, const std::string& a_equipmentId) {
    if (a_equipmentId.empty() || a_equipmentId == m_currentEquippedId) return;
    // Ends the earlier request, so that a slow load cannot replace what was asked for after it.
    m_refresh.Stop();
    m_refresh = StartTask(RefreshRoutine(a_type, a_equipmentId));
}

// The id is taken by value, because the routine can outlive the caller's string.
Task<> EquipmentSocketVisual::RefreshRoutine(EquipmentData::EType a_type, std::string a_equipmentId) {
    Object* shown =
        co_await (a_type == EquipmentData::EType::BODY ? BodyMeshRefreshRoutine(a_equipmentId)
                                                       : OtherEquipmentRefreshRoutine(a_type, a_equipmentId));
    if (m_subjVisual) m_subjVisual->OnEquipmentVisualRefresh(a_type, shown);
}

Task<Object*> EquipmentSocketVisual::BodyMeshRefreshRoutine(std::string a_equipmentId) {
    using namespace Constants::Path;
    Asset<Model> body = co_await Assets::LoadAsync<Model>(SubAsset(EQUIPMENT_BODY_FBX, a_equipmentId));
    // A failed load keeps the former model; this object is returned either way.
    if (auto* view = GetComponent<ModelView>(); view && body) view->SetModel(std::move(body));
    co_return &GetObject();
}

Task<Object*> EquipmentSocketVisual::OtherEquipmentRefreshRoutine(EquipmentData::EType a_type,
                                                                  std::string a_equipmentId) {
    // Cleared before the load, so that a request for the old weapon is not taken for one already
    // shown while the new one loads.
    m_currentEquippedId.clear();
    for (Object* child : GetObject().Children()) child->Destroy();

    const std::string address =
        fmt::format("{0}{1}/{2}.prefab", Constants::Path::EQUIPMENT_PREFABS_FOLDER, EnumName(a_type), a_equipmentId);
    Object* weapon = co_await InstantiateAsync(address, {.parent = &GetObject()});
    // The id stays empty after a failure, so the same weapon can be asked for again. The visual is
    // then told of a null object.
    if (!weapon) co_return nullptr;
    ExtensionMethods::DODefaultPunchScale(&weapon->GetTransform(), 0.25F, 0.25F);
    m_currentEquippedId = std::move(a_equipmentId);
    co_return weapon;
}

} // namespace Qelvar
