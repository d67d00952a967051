/*
 * Copies a dormant tree of objects into the world. The constructor numbers each object, transform
 * and component, and `Instantiate` makes the copies in exactly that order, so a number finds both
 * a part and its copy. Copies are made first, filled in second and brought to life last. The free
 * functions load the template by address or wait a frame, then end in the same method.
 */
#include "platform/assets/Template.h"

#include "platform/assets/TemplateReader.h"
#include "platform/core/EngineState.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Platform {

REGISTER_ASSET(Template)

std::shared_ptr<Template> Template::Load(const AssetFile& a_file) {
    return std::make_shared<Template>(ReadTemplate(a_file));
}

Template::Template(std::vector<std::unique_ptr<Object>> a_objects) : m_objects(std::move(a_objects)) {
    // A root with two components takes 0 for itself, 1 for its transform, 2 and 3 for the
    // components, so its first child is 4. `at` below throws if a parent has not been numbered
    // before its child.
    const auto list = [this](const Tracked& a_part) { m_partIndices.emplace(&a_part, m_partIndices.size()); };
    for (const auto& object : m_objects) {
        m_parentIndices.push_back(object->Parent() ? m_partIndices.at(object->Parent()) : 0);
        list(*object);
        list(object->GetTransform());
        for (const auto& component : object->m_components) list(*component);
    }
}

Object* Template::Instantiate(const Placement& a_placement) const {
    Object* parent = a_placement.parent.Get();
    if (a_placement.parent.Expired() || (parent && parent->IsDestroyed())) return nullptr;

    auto& world = EngineState<World>();
    LinkMap links{m_partIndices, {}};
    links.copies.reserve(m_partIndices.size());
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const Object& source = *m_objects[i];
        Object& copy =
            world.Add(source.Name(), i == 0 ? parent : static_cast<Object*>(links.copies[m_parentIndices[i]]));
        copy.CopySettings(source);
        links.copies.push_back(&copy);
        links.copies.push_back(&copy.GetTransform());
        for (const auto& component : source.m_components) {
            Component& made = copy.Attach(component->Meta().factory->make());
            made.m_enabled = component->m_enabled;
            links.copies.push_back(&made);
        }
    }

    // Fields are copied only once all copies exist, since a link may point at a part further on.
    // Adding 2 skips the object and its transform, which were dealt with above.
    auto part = links.copies.begin();
    for (const auto& source : m_objects) {
        part += 2;
        for (const auto& component : source->m_components)
            component->Meta().factory->copy(*component, static_cast<Component&>(**part++), links);
    }

    auto& root = static_cast<Object&>(*links.copies.front());
    // The placement is set before the callbacks run, so they already see the final position and
    // rotation.
    if (a_placement.position) root.GetTransform().SetPosition(*a_placement.position);
    if (a_placement.rotation) root.GetTransform().SetRotation(*a_placement.rotation);
    world.BringToLife(root);
    return &root;
}

Object* Instantiate(std::string_view a_address, const Placement& a_placement) {
    const Asset<Template> source = Assets::Get<Template>(a_address);
    return source ? source->Instantiate(a_placement) : nullptr;
}

// The arguments are taken by value because the coroutine still needs them after the wait. The
// parent is checked only then.
Task<Object*> InstantiateAsync(std::string a_address, Placement a_placement) {
    co_await LoadTime();
    co_return Instantiate(a_address, a_placement);
}

Task<Object*> InstantiateAsync(Asset<Template> a_template, Placement a_placement) {
    co_await LoadTime();
    co_return a_template ? a_template->Instantiate(a_placement) : nullptr;
}

} // namespace Platform
