#include "game/Game.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

/// One leaf of a door, hinged at its object's origin.
class DoorOpenClose final : public Component {
public:
    void Open() const { TurnTo(m_openCloseAngles.x); }
    void Close() const { TurnTo(m_openCloseAngles.y); }

private:
    void TurnTo(float a_degrees) const {
        Tween::KillAll(GetTransform());
        Tween::LocalRotate(GetTransform(), FromEuler({0, 0, a_degrees}), m_duration);
    }

    /// Degrees about the vertical: open, then closed.
    Vec2 m_openCloseAngles{90, 0};
    float m_duration = 0.5F;

    AUTHORED_FIELDS(DoorOpenClose, Component, m_openCloseAngles, m_duration)
};

/// Opens its doors while anything stands in its trigger.
class DoorOpenCloseTrigger final : public Component {
    void OnTriggerEnter(Collider& a_other) override {
        triggeredObjects.insert(&a_other.GetObject());
        for (const DoorOpenClose* door : Live(m_doors)) door->Open();
    }

    void OnTriggerExit(Collider& a_other) override {
        triggeredObjects.unordered_erase(Ref(&a_other.GetObject()));
        if (!triggeredObjects.empty()) return;
        for (const DoorOpenClose* door : Live(m_doors)) door->Close();
    }

    std::vector<Ref<DoorOpenClose>> m_doors;
    OrderedSet<Ref<Object>> triggeredObjects;

    AUTHORED_FIELDS(DoorOpenCloseTrigger, Component, m_doors)
};

REGISTER_COMPONENT(DoorOpenClose)
REGISTER_COMPONENT(DoorOpenCloseTrigger)

} // namespace Qelvar
