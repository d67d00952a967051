/*
 * Finds what a view follows, its animator and its attachment, again whenever it is enabled or the
 * hierarchy changes.
 */
#include "platform/render/ModelView.h"

#include "platform/animation/Animator.h"
#include "platform/render/BoneAttachment.h"
#include "platform/render/Model.h"

namespace Platform {

REGISTER_COMPONENT(ModelView)

const Animator* ModelView::GetAnimator() const {
    return m_animator.Get();
}

const BoneAttachment* ModelView::GetAttachment() const {
    return m_attachment.Get();
}

void ModelView::OnEnable() {
    Enlist();
    FindCarriers();
}

void ModelView::FindCarriers() {
    BoneAttachment* attachment = GetObject().GetComponentInParent<BoneAttachment>();
    Animator* animator = GetObject().GetComponentInParent<Animator>();
    // An animator outside the attachment's object poses the model that carries this one, and its
    // pose must not be applied to this model's own bones.
    const bool posesCarrier = animator && attachment && !animator->GetObject().IsWithin(attachment->GetObject());
    m_attachment = attachment;
    m_animator = posesCarrier ? nullptr : animator;
}

} // namespace Platform
