/*
 * Starts one loading task for each address in the payload and hands the instigator to the objects
 * that come out.
 */
#include "framework/effects/EffectSpawnObject.h"

#include "framework/effects/EffectObjectBase.h"
#include "platform/scene/Scenes.h"

namespace Corvel {

namespace {

Task<> Spawn(std::string a_address, Ref<Object> a_instigator) {
    // Read before the load, since the instigator may be gone after it.
    const Placement placement{.position = a_instigator->GetTransform().Position(), .rotation = glm::identity<Quat>()};
    const Object* object = co_await InstantiateAsync(a_address, placement);
    if (auto* effectObject = object ? object->GetComponent<EffectObjectBase>() : nullptr)
        effectObject->BeginPlay(a_instigator);
}

} // namespace

void EffectSpawnObject::Activate(Ref<Object> a_instigator) {
    if (!a_instigator) return;
    // Spawn takes the address by value, because the effect and its payload may be freed during the
    // load.
    for (const std::string& address : m_data.payload) Scenes::Owner().StartTask(Spawn(address, a_instigator));
}

} // namespace Corvel
