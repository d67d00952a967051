/*
 * Builds canvases from JSON text, finds objects by the end of their path, and feeds pointer events
 * to the input. Each touch is followed by a frame, so its effects can be checked on return.
 */
#include "tests/support/InterfaceTest.h"

#include "platform/scene/Scenes.h"

namespace Tests {

using namespace Platform;

Object& InterfaceTest::SpawnCanvas(std::string_view a_children, int a_order) {
    // Doubled braces come out as single ones; the children's text goes in unchanged, so it must be
    // valid JSON members.
    Object& canvas = Spawn(
        fmt::format(R"({{"components": {{"Canvas": {{"m_order": {}}}}}, "children": {{{}}}}})", a_order, a_children));
    Frames();
    return canvas;
}

Object& InterfaceTest::Named(std::string_view a_tail) {
    for (const Object* root : Scenes::Roots())
        if (Object* found = root->FindChild(a_tail)) return *found;
    throw std::runtime_error(fmt::format("Nothing is named {}", a_tail));
}

void InterfaceTest::Down(Vec2 a_pixel, PointerId a_finger) {
    Input::Get().PointerDown(a_finger, a_pixel);
    Frames();
}

void InterfaceTest::MoveTo(Vec2 a_pixel, PointerId a_finger) {
    Input::Get().PointerMove(a_finger, a_pixel);
    Frames();
}

void InterfaceTest::Up(Vec2 a_pixel, PointerId a_finger) {
    Input::Get().PointerUp(a_finger, a_pixel);
    Frames();
}

void InterfaceTest::Tap(std::string_view a_tail, PointerId a_finger) {
    // Read once, so the release lands where the press did even if the press moves the widget.
    const Vec2 center = RectOf(a_tail).Center();
    Down(center, a_finger);
    Up(center, a_finger);
}

} // namespace Tests
