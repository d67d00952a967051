#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"

#include <optional>
#include <unordered_map>

namespace Platform {

/// Where a new instance goes. What is not given stays as the template has it, relative to the parent.
struct Placement {
    /// A parent that has been destroyed meanwhile gives no instance.
    Ref<Object> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// A tree of objects read from content, dormant, and copied for each instance. docs/content.md has the format.
class Template {
public:
    static constexpr std::string_view Folder = "templates";
    static std::shared_ptr<Template> Load(const AssetFile& a_file);

    /// Parents before their children; links point only within the list.
    explicit Template(std::vector<std::unique_ptr<Object>> a_objects);

    const std::string& Name() const { return Root().Name(); }

    /// For reading authored values. Its components have had no callback.
    const Object& Root() const { return *m_objects.front(); }

    /// Makes a copy in the scene and runs its creation and enable callbacks. Null when the parent is destroyed.
    Object* Instantiate(const Placement& a_placement = {}) const;

private:
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::size_t> m_parentIndices;
    /// The place of each object, transform and component in the order in which `Instantiate` makes their copies.
    std::unordered_map<const Tracked*, std::size_t> m_partIndices;
};

/// Null, with an error logged, when the address cannot be loaded.
Object* Instantiate(std::string_view a_address, const Placement& a_placement = {});

/// The same, made in the next frame. Nothing is made if the awaiting task has been stopped by then.
Task<Object*> InstantiateAsync(std::string a_address, Placement a_placement = {});
Task<Object*> InstantiateAsync(Asset<Template> a_template, Placement a_placement = {});

} // namespace Platform
