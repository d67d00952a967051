#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerRouter.h"

#include <span>
#include <vector>

namespace Platform {

class Canvas;

/// The enabled canvases. It feeds them the pointer stream, and lays out those that changed at the end of the frame.
class Canvases final : public Tracked {
public:
    Canvases();

    /// Back to front.
    std::span<Canvas* const> OnScreen() const { return m_onScreen; }
    std::span<Canvas* const> InWorld() const { return m_inWorld; }

    void Add(Canvas& a_canvas);
    void Remove(Canvas& a_canvas);
    void MarkStale(Canvas& a_canvas) { m_stale.emplace_back(&a_canvas); }
    void Settle();

private:
    void RoutePointers();

    std::vector<Canvas*> m_onScreen;
    std::vector<Canvas*> m_inWorld;
    std::vector<Ref<Canvas>> m_stale;
    Vec2 m_screenSize{0};
    PointerRouter m_router;
};

} // namespace Platform
