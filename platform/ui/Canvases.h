#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerRouter.h"

#include <span>
#include <vector>

namespace Platform {

class Canvas;
class Graphic;

/// The enabled canvases. It feeds them the pointer stream, and lays out those that changed at the end of the frame;
/// then the graphics whose content changed learn that they have been laid out, also where nothing moved.
class Canvases final : public Tracked {
public:
    Canvases();

    /// Back to front.
    std::span<Canvas* const> OnScreen() const { return m_onScreen; }
    std::span<Canvas* const> InWorld() const { return m_inWorld; }

    void Add(Canvas& a_canvas);
    void Remove(Canvas& a_canvas);
    void MarkStale(Canvas& a_canvas) { m_stale.emplace_back(&a_canvas); }
    void MarkChanged(Graphic& a_graphic);
    void Settle();

private:
    void RoutePointers();

    std::vector<Canvas*> m_onScreen;
    std::vector<Canvas*> m_inWorld;
    std::vector<Ref<Canvas>> m_stale;
    std::vector<Ref<Graphic>> m_changed;
    Vec2 m_screenSize{0};
    PointerRouter m_router;
};

} // namespace Platform
