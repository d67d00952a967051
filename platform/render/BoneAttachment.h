#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class ModelView;

/// Has the models and sprites of its object, and of all below it, drawn on a bone. Only the picture follows the bone:
/// the object itself is put on the bone's resting pivot when it is created and stays there, so that play is the same
/// whether or not anything is drawn.
class BoneAttachment final : public Component {
public:
    /// Takes a point of the world from where play has it to where it is drawn.
    Mat4 DrawnOffset() const;

private:
    void OnCreate() override;

    std::string m_bone;
    /// By default the nearest whose model has the bone.
    Ref<ModelView> m_view;

    AUTHORED_FIELDS(BoneAttachment, Component, m_bone, m_view)
};

} // namespace Platform
