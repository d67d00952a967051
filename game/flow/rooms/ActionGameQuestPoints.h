#pragma once

#include "game/Game.h"

namespace Qelvar {

/// The places in a room where quest zones may stand: its children, each named after a point id.
class ActionGameQuestPoints final : public Component {
public:
    void BeginPlay() { InitPoints(); }
    void InitPoints();

    /// Points of one name are handed out in turn. Null, with an error logged, when there is none.
    Transform* GetPoint(std::string_view a_id);

private:
    struct Points {
        std::vector<Ref<Transform>> all;
        std::size_t next = 0;
    };

    StringMap<Points> m_questPoints;

    AUTHORED_FIELDS(ActionGameQuestPoints, Component)
};

} // namespace Qelvar
