#pragma once

#include "game/Game.h"
#include "platform/ui/ScrollView.h"

namespace Qelvar {

/// A scroll view that says when a finger takes it and lets it go.
class UIMapLevelsScroll final : public ScrollView {
public:
    Event<> e_onBeginDrag;
    Event<> e_onEndDrag;

private:
    void OnDragBegin(const Pointer& a_pointer) override;
    void OnDragEnd(const Pointer& a_pointer) override;

    AUTHORED_FIELDS(UIMapLevelsScroll, ScrollView)
};

} // namespace Qelvar
