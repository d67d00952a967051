#pragma once

#include "platform/scene/Object.h"
#include "tools/drive/ScenarioCommand.h"

namespace Qelvar {
class GameMode;
}

namespace Qelvar::Drive {

/// Sees that the game's time stands exactly while the player is shown something that pauses it.
class TimeWatch {
public:
    /// After every frame.
    Failure Check();

private:
    void FindPanels();
    /// Empty when nothing does. Absent in the moments after a level's end, when time may run or stand.
    std::optional<std::string> WhatPauses() const;

    Ref<GameMode> m_mode;
    std::vector<Ref<Object>> m_pausingPanels;
    /// As the frame before left it, since a pause counts from the next frame. Absent while a scene starts or ends.
    std::optional<std::string> m_pausedBy;
};

} // namespace Qelvar::Drive
