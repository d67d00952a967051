/*
 * Routes the waiting pointer events in the input phase and settles stale layouts in the commit
 * phase; hit tests settle them earlier when they need current positions. The lists of enabled
 * canvases hold plain pointers, which `Canvas` adds and removes as it is enabled and disabled.
 */
#include "platform/ui/Canvases.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widget.h"

namespace Platform {

Canvases::Canvases() {
    Engine::Phase(EPhase::Input).Add(this, &Canvases::RoutePointers);
    // Destroy callbacks may still change the interface, so it settles after them.
    Engine::Phase(EPhase::Commit).Add(this, &Canvases::Settle);
}

void Canvases::Add(Canvas& a_canvas) {
    if (a_canvas.Space() != ECanvasSpace::SCREEN) return m_inWorld.push_back(&a_canvas);
    // The upper bound puts a newcomer after its equals: into orders 0, 0, 1 a new 0 goes at index
    // 2.
    m_onScreen.insert(std::ranges::upper_bound(m_onScreen, a_canvas.Order(), {}, &Canvas::Order), &a_canvas);
}

void Canvases::Remove(Canvas& a_canvas) {
    std::erase(a_canvas.Space() == ECanvasSpace::SCREEN ? m_onScreen : m_inWorld, &a_canvas);
}

void Canvases::MarkChanged(Graphic& a_graphic) {
    m_changed.emplace_back(&a_graphic);
}

void Canvases::Settle() {
    if (std::exchange(m_screenSize, Screen::Size()) != Screen::Size())
        for (Canvas* canvas : m_onScreen) canvas->InvalidateLayout();
    // Settling may add to the list.
    for (size_t i = 0; i < m_stale.size(); ++i)
        if (Canvas* canvas = m_stale[i].Get()) canvas->Settle();
    m_stale.clear();
    // Taken out before the loop, so that a graphic which changes again in `OnLaidOut` waits for
    // the next settling.
    for (const Ref<Graphic>& graphic : std::exchange(m_changed, {}))
        if (graphic && graphic->IsActiveAndEnabled() && graphic->GetWidget().GetCanvas()) graphic->OnLaidOut();
}

void Canvases::RoutePointers() {
    for (const PointerEvent& event : Input::Get().TakePointerEvents()) m_router.Route(event);
}

} // namespace Platform
