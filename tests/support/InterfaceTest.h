#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace Tests {

/// An engine whose screen is 1080 x 1920, one pixel to the canvas unit, and fingers to touch it with. Each touch runs
/// one frame.
class InterfaceTest : public EngineTest {
protected:
    /// Spawns a screen canvas whose "children" are the given members, and runs a frame.
    Platform::Object& SpawnCanvas(std::string_view a_children, int a_order = 0);

    /// The object in any scene whose path ends like that. The test stops if there is none.
    static Platform::Object& Named(std::string_view a_tail);
    template <class T>
    static T& Get(std::string_view a_tail) {
        T* component = Named(a_tail).GetComponent<T>();
        if (!component) throw std::runtime_error(fmt::format("{} lacks the component", a_tail));
        return *component;
    }
    static Platform::Rect RectOf(std::string_view a_tail) { return Get<Platform::Widget>(a_tail).ScreenRect(); }

    void Down(Platform::Vec2 a_pixel, Platform::PointerId a_finger = 0);
    void MoveTo(Platform::Vec2 a_pixel, Platform::PointerId a_finger = 0);
    void Up(Platform::Vec2 a_pixel, Platform::PointerId a_finger = 0);
    void Tap(std::string_view a_tail, Platform::PointerId a_finger = 0);
};

} // namespace Tests
