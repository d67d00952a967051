#pragma once

#include "framework/pool/TheObjectPool.h"
#include "game/combat/subjects/Health.h"
#include "game/combat/subjects/Subject.h"
#include "tests/support/EngineTest.h"

namespace Tests {

/// Units with the game's own visuals and pools, outside any level. They stand where they are put.
class UnitVisualTest : public EngineTest {
protected:
    UnitVisualTest() {
        Platform::Instantiate("general/Configs");
        Spawn(R"({ "components": { "Camera": {} } })");
        Platform::Instantiate("general/Pools");
    }

    /// A squad unit with a pistol and a bat, once all that it wears has loaded.
    Qelvar::Subject& Soldier(std::string_view a_visual = "VISUAL_SUBJECT_GENERAL") {
        return Begin(R"({ "extends": "subjects/squad_unit", "children": { "PickupTrigger": null },
                          "components": { "Move": {}, "Subject": { "m_initialItems":
                            ["EQUIP_BODY:C_SOLDIER:1", "EQUIP_GUN_MELEE:GM_BAT:1", "EQUIP_GUN_RANGE:GR_PISTOL:1"] } } })",
                     a_visual, {});
    }

    /// An unarmed enemy. `a_more` is further components, each after a comma.
    Qelvar::Subject& Dummy(Platform::Vec2 a_position, std::string_view a_more = "",
                           std::string_view a_visual = "enemy") {
        return Begin(fmt::format(R"({{ "layer": "SubjectsEnemies", "children": {{ "Visual": {{}} }}, "components": {{
            "Subject": {{ "m_visualParent": "Visual", "m_destroyDelay": 5 }}, "TeamTag": {{ "teamId": 2 }}, "AttributeSet": {{}},
            "Health": {{}}, "EquipmentStore": {{}}, "Move": {{}}, "CircleCollider": {{}} {} }} }})",
                                 a_more),
                     a_visual, a_position);
    }

    static void Change(const Qelvar::Subject& a_unit, float a_delta) { a_unit.GetHealth()->ApplyDelta(a_delta, {}); }

    static Platform::Object& Part(const Qelvar::Subject& a_unit, std::string_view a_name) {
        return *Platform::Ref(a_unit.GetObject().FindChild(a_name));
    }

    /// The components of that type on the pooled objects that are in use.
    template <class T>
    static std::vector<T*> Pooled() {
        return Corvel::TheObjectPool::I().GetObject().GetComponentsInChildren<T>();
    }

private:
    Qelvar::Subject& Begin(std::string_view a_template, std::string_view a_visual, Platform::Vec2 a_position) {
        auto data = std::make_shared<Qelvar::SubjectData>();
        data->payload = fmt::format("SUBJECT_VISUAL#{}", a_visual);
        data->InitPayloadTable();
        using enum Qelvar::EAttributes;
        data->attributes = {{LIVES, 0, 2, 2}, {HEALTH, 0, 1000, 1000}, {SPEED, 0, 5, 5}, {ARMOR, 0, 0, 0}};
        auto& unit = *Spawn(a_template, {.position = Platform::Vec3(a_position, 0)}).GetComponent<Qelvar::Subject>();
        unit.BeginPlay(data, nullptr);
        Frames(3);
        return unit;
    }
};

} // namespace Tests
