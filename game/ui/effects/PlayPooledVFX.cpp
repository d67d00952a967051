#include "game/flow/statics/Spawning.h"

namespace Qelvar {

/// Plays a pooled effect where its object is enabled, as large as the object. An object that is made by address each
/// time, such as a blast, borrows its look from the pool in place of building one: the pool's size bounds how many a
/// crowd can set off at once.
class PlayPooledVFX final : public Component {
    void OnEnable() override {
        QelvarStatics::PlayVFXFromPool(m_tag, GetTransform().Position(), GetTransform().WorldScale().x * m_scale);
    }

    /// The pool's tag.
    std::string m_tag;
    float m_scale = 1;

    AUTHORED_FIELDS(PlayPooledVFX, Component, m_tag, m_scale)
};

REGISTER_COMPONENT(PlayPooledVFX)

} // namespace Qelvar
