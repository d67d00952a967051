/*
 * Keeps one table from class name to factory, which Register fills through Add and content looks
 * up through Find.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/core/Containers.h"

namespace Platform::ComponentRegistry {

namespace {

// Built at the first call, so registrations that run before main find it ready whatever order the
// files initialise in.
StringMap<const ComponentFactory*>& Factories() {
    static StringMap<const ComponentFactory*> factories;
    return factories;
}

} // namespace

const ComponentFactory* Find(std::string_view a_name) {
    const auto found = Factories().find(a_name);
    return found == Factories().end() ? nullptr : found->second;
}

void Add(ComponentType& o_type, const ComponentFactory& a_factory) {
    if (!Factories().emplace(o_type.name, &a_factory).second)
        Log::Fatal(fmt::format("Two component classes are named {}", o_type.name).c_str());
    o_type.factory = &a_factory;
}

} // namespace Platform::ComponentRegistry
