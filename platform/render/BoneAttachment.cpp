#include "platform/render/BoneAttachment.h"

#include "platform/animation/Animator.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

REGISTER_COMPONENT(BoneAttachment)

void BoneAttachment::OnCreate() {
    const Object* parent = GetObject().Parent();
    if (!m_view && parent) m_view = parent->GetComponentInChildren<ModelView>(ESearch::All);
    if (!m_view || m_view->GetObject().IsWithin(GetObject())) {
        m_view = nullptr;
        return Log::Error("{}: no model to attach to", GetObject().Path());
    }
    if (!m_view->GetModel()) return;

    const Skeleton& skeleton = m_view->GetModel()->GetSkeleton();
    const std::optional<int> bone = skeleton.Find(m_bone);
    if (!bone) return Log::Error("{}: the model has no bone \"{}\"", GetObject().Path(), m_bone);
    GetTransform().SetPosition(m_view->GetTransform().ToWorld(ModelToObject * Vec4(skeleton.Bones()[*bone].pivot, 1)));
}

Mat4 BoneAttachment::DrawnOffset() const {
    const ModelView* view = m_view.Get();
    if (!view || !view->GetModel()) return Mat4(1);
    const Skeleton& skeleton = view->GetModel()->GetSkeleton();
    const std::optional<int> bone = skeleton.Find(m_bone);
    const Mat4 toWorld = view->GetTransform().Matrix() * ModelToObject;
    if (!bone || glm::determinant(toWorld) == 0) return Mat4(1);

    Mat4 pose(1);
    if (const Animator* animator = view->GetAnimator()) {
        std::vector<BoneMatrix> matrices;
        skeleton.AppendMatrices(animator->PoseOf(skeleton), matrices);
        pose = ToMat4(matrices[*bone]);
    }
    // The model may have been swapped for one whose bone rests elsewhere.
    const Mat4 toModel = glm::inverse(toWorld);
    const Vec3 toPivot = skeleton.Bones()[*bone].pivot - Vec3(toModel * Vec4(GetTransform().Position(), 1));
    return toWorld * glm::translate(pose, toPivot) * toModel;
}

} // namespace Platform
