/*
 * Creates effects by two routes and projectiles by a third. Effects named by address go through
 * Play, which starts a task on an owner, while those named by tag are taken from the object pool
 * in the same call. The Lego and score helpers build on the pool route and then set up the
 * component they find on the effect.
 */
#include "game/flow/statics/Spawning.h"

#include "framework/pool/TheObjectPool.h"
#include "game/flow/vocabulary/Constants.h"
#include "game/ui/effects/VFXColored.h"
#include "platform/scene/Scenes.h"

namespace Qelvar::QelvarStatics {

namespace {

void Play(std::string_view a_address, const Placement& a_placement, Object* a_instigator) {
    if (a_address.empty()) return;
    // The task belongs to the instigator, or to the scene when there is none, and that owner
    // decides how long it may live.
    TaskOwner& owner = a_instigator ? *a_instigator : Scenes::Owner();
    // The address is copied into a string because the task outlasts this call, and the caller's
    // view may not.
    owner.StartTask(InstantiateAsync(std::string(a_address), a_placement));
}

} // namespace

void PlayVFXByAddress(std::string_view a_address, Vec3 a_position, Object* a_instigator) {
    Play(a_address, {.position = a_position, .rotation = NoRotation}, a_instigator);
}

void PlayVFXByAddress(std::string_view a_address, Transform& a_parent, Object* a_instigator) {
    Play(a_address, {.parent = &a_parent.GetObject()}, a_instigator);
}

Object* PlayVFXFromPool(std::string_view a_tag, Vec3 a_position) {
    return TheObjectPool::Get(a_tag, a_position, NoRotation, true);
}

Object* PlayVFXFromPool(std::string_view a_tag, Vec3 a_position, float a_scale) {
    Object* effect = PlayVFXFromPool(a_tag, a_position);
    // The pool may give nothing, so the scale is set only on a real object.
    if (effect) effect->GetTransform().SetLocalScale(Vec3(a_scale));
    return effect;
}

void PlayVFXLegoColored(Color a_color, Vec3 a_position, float a_scale) {
    const Object* effect = PlayVFXFromPool(Constants::VFX::LEGO_COLORED, a_position, a_scale);
    // Does nothing when either the effect or its component is absent.
    if (auto* colored = effect ? effect->GetComponent<VFXColored>() : nullptr) colored->SetColor(a_color);
}

void PlayVFXLegoBlow(Vec3 a_position, float a_scale) {
    PlayVFXFromPool(Constants::VFX::LEGO_BLOW, a_position, a_scale);
}

void PlayVFXDeltaScore(Vec3 a_position, const DeltaScoreVisual::ShowData& a_data) {
    const Object* number = PlayVFXFromPool(Constants::VFX::DELTA_SCORE, a_position);
    if (auto* visual = number ? number->GetComponent<DeltaScoreVisual>() : nullptr) visual->Show(a_data);
}

Task<Object*> SpawnProjectileAsync(std::string a_address, Vec3 a_position, Ref<Object> a_instigator) {
    co_await LoadTime();
    // Tested after the wait, since the instigator can be destroyed during it.
    if (!a_instigator || a_instigator->IsDestroyed()) co_return nullptr;
    co_return Instantiate(a_address, {.position = a_position, .rotation = NoRotation});
}

} // namespace Qelvar::QelvarStatics
