#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"
#include "platform/render/model/Footprint.h"

namespace Platform {
namespace {

/// One footprint of a model, which follows the object that shows the model.
class FootprintCollider final : public Collider {
public:
    explicit FootprintCollider(const Shape& a_footprint) : m_footprint(a_footprint) {}

    Shape WorldShape() const override { return Placed(m_footprint, GetTransform().Matrix()); }

private:
    Shape m_footprint;
};

} // namespace

/// Gives its object a collider for each solid part of the model that the object shows.
class SolidScenery final : public Component {
    void OnCreate() override {
        const auto* view = GetComponent<ModelView>();
        if (!view || !view->GetModel()) return Log::Error("{}: solid scenery needs a model", GetObject().Path());
        for (const Shape& footprint : FootprintsOf(*view->GetModel()))
            GetObject().AddComponent<FootprintCollider>(footprint);
    }

    AUTHORED_FIELDS(SolidScenery, Component)
};

REGISTER_COMPONENT(SolidScenery)

} // namespace Platform
