#pragma once

#include "platform/render/Material.h"
#include "platform/render/Roster.h"
#include "platform/scene/Component.h"

namespace Platform {

class Animator;
class BoneAttachment;
class Model;

/// Draws a model at its object, posed by the nearest `Animator` on that object or above it. An object that is not
/// turned faces +Y and stands up along -Z; a turn about -Z by an angle from +Y towards +X faces it that way.
class ModelView final : public Component, public Roster<ModelView> {
public:
    const Asset<Model>& GetModel() const { return m_model; }
    /// Null draws nothing.
    void SetModel(Asset<Model> a_model) { m_model = std::move(a_model); }

    const Asset<Material>& GetMaterial() const { return m_material; }
    /// Null is the plain lit look.
    void SetMaterial(Asset<Material> a_material) { m_material = std::move(a_material); }

    /// Multiplies the material's tint.
    Color Tint() const { return m_tint; }

    /// Null for what stands still, and for what hangs on a bone without an animator of its own.
    const Animator* GetAnimator() const;
    /// The attachment on its object or above it, if any.
    const BoneAttachment* GetAttachment() const;

private:
    void OnEnable() override;
    void OnDisable() override { Delist(); }
    void OnHierarchyChanged() override { FindCarriers(); }
    void FindCarriers();

    Asset<Model> m_model;
    Asset<Material> m_material;
    Color m_tint;

    Ref<Animator> m_animator;
    Ref<BoneAttachment> m_attachment;

    AUTHORED_FIELDS(ModelView, Component, m_model, m_material, m_tint)
};

} // namespace Platform
