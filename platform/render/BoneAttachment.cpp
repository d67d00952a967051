/*
 * Puts an object on a bone's resting pivot when it is created, and works out the matrix that moves
 * its picture from there to the posed bone. DrawnOffset looks up the view's model, bone and
 * animator anew at each call. If the view, its model or the bone is missing, it returns the
 * identity and the picture stays with its object.
 */
#include "platform/render/BoneAttachment.h"

#include "platform/animation/Animator.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

ModelView* FindCarrier(const Object& a_object, NameId a_bone) {
    // Nearer ancestors are searched first. Views within the object itself are passed over, or it
    // could hang on its own model.
    for (const Object* above = a_object.Parent(); above; above = above->Parent())
        for (ModelView* view : above->GetComponentsInChildren<ModelView>(ESearch::All))
            if (view->GetModel() && view->GetModel()->GetSkeleton().Find(a_bone) &&
                !view->GetObject().IsWithin(a_object))
                return view;
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(BoneAttachment)

void BoneAttachment::OnCreate() {
    if (!m_view) m_view = FindCarrier(GetObject(), m_bone);
    if (!m_view) return Log::Error("{}: no model near it has the bone \"{}\"", GetObject().Path(), m_bone);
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
    // A model scaled to 0 has no inverse to take world points back into its axes.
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
    // Read from the right: into the model's axes, onto the resting pivot, through the bone's pose,
    // and back to the world.
    return toWorld * glm::translate(pose, toPivot) * toModel;
}

} // namespace Platform
