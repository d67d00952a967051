/*
 * Resolves authored links to parts of objects, starting from the origin that the innermost living
 * LinkScope has set.
 */
#include "platform/scene/Links.h"

namespace Platform {

namespace {

Object* g_linkOrigin = nullptr;

Tracked* FindBelow(Object& a_top, std::string_view a_tail, Tracked* (*a_pick)(Object&)) {
    std::vector<Object*> queue{&a_top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object& object = *queue[i];
        // An object with the right name but without the wanted part does not end the search; its
        // children still join the queue.
        if (Tracked* part = object.HasPathTail(a_tail) ? a_pick(object) : nullptr) return part;
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

} // namespace

// Scopes nest: each remembers the origin it replaced and restores it, so they must end in reverse
// order.
LinkScope::LinkScope(Object& a_from) : m_outer(std::exchange(g_linkOrigin, &a_from)) {}

LinkScope::~LinkScope() {
    g_linkOrigin = m_outer;
}

Tracked& LinkScope::Resolve(JsonNode a_link, Tracked* (*a_pick)(Object&)) {
    if (!g_linkOrigin) a_link.Fail("only a component's field can be a link");
    const std::string_view link = a_link.AsString();
    Tracked* part = nullptr;
    if (link == "." || link.starts_with("..")) {
        Object* object = g_linkOrigin;
        // "../Panel/Close" goes to the parent, then to the nearest Panel below it, then to the
        // nearest Close below that. A failed step leaves null to the end.
        for (const std::string_view step : Split(link, '/')) {
            if (object && step != ".") object = step == ".." ? object->Parent() : object->FindChild(step);
        }
        if (object) part = a_pick(*object);
    } else {
        for (Object* top = g_linkOrigin; top && !part; top = top->Parent()) part = FindBelow(*top, link, a_pick);
    }
    if (!part) a_link.Fail(fmt::format("no object \"{}\" has what this field links to", link));
    return *part;
}

} // namespace Platform
