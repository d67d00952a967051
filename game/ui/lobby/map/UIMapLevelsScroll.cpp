/*
 * Lets ScrollView handle the start or end of a drag first and raises the matching event
 * afterwards, so listeners run after the base class.
 */
#include "game/ui/lobby/map/UIMapLevelsScroll.h"

namespace Qelvar {

REGISTER_COMPONENT(UIMapLevelsScroll)

void UIMapLevelsScroll::OnDragBegin(const Pointer& a_pointer) {
    ScrollView::OnDragBegin(a_pointer);
    e_onBeginDrag.Raise();
}

void UIMapLevelsScroll::OnDragEnd(const Pointer& a_pointer) {
    ScrollView::OnDragEnd(a_pointer);
    e_onEndDrag.Raise();
}

} // namespace Qelvar
