/*
 * Builds a template's objects in three passes: merge, build, read fields. Merging lays files over
 * one another in a tree of drafts, bases first, without interpreting component fields or settings.
 * Building then walks the finished drafts depth-first, making objects, applying their settings and
 * attaching empty components. Fields are read into those components at the end. Drafts hold only
 * views and nodes, so the documents and the draft tree must stay in place until the last pass is
 * done.
 */
#include "platform/assets/TemplateReader.h"

#include "platform/assets/Template.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"

#include <algorithm>

namespace Platform {

namespace {

/// Far more than any screen or room; it stops templates that nest each other many times over.
constexpr int MaxMerges = 50000;

using Setting = std::pair<std::string_view, JsonNode>;

// One component as merged so far. The key keeps its number, so "Collider" and "Collider#2" are
// separate drafts of the same type. `place` is where the component was first named, for reporting
// an unknown type. Fields run from the lowest file to the topmost, and a name occurs more than
// once when records are stacked.
struct ComponentDraft {
    std::string_view key;
    JsonNode place;
    std::vector<Setting> fields;
};

/// An object with all that its file and the files below it say. Values stay in their documents, so that an error
/// names the file in which the value was written.
struct ObjectDraft {
    std::string_view key;
    std::vector<Setting> settings;
    std::vector<ComponentDraft> components;
    std::vector<ObjectDraft> children;
};

/// "Tree#2" is a second "Tree".
std::string_view WithoutNumber(std::string_view a_key) {
    return a_key.substr(0, a_key.find('#'));
}

} // namespace

/// Merges the documents of one template and builds its objects.
class TemplateReader {
public:
    std::vector<std::unique_ptr<Object>> Read(const AssetFile& a_file) {
        ObjectDraft root{a_file.Id()};
        MergeFile(root, a_file);
        Build(root, nullptr);
        // Fields come last, since a link may point at any object or component of the tree.
        for (const auto& [component, draft] : m_components) ReadComponent(*component, *draft);
        // This empties the reader, which serves for a single template.
        return std::move(m_objects);
    }

private:
    void MergeFile(ObjectDraft& o_draft, const AssetFile& a_file) {
        auto document = m_documents.find(&a_file);
        // A file used many times in one template is parsed once and merged from the same document
        // each time.
        if (document == m_documents.end()) document = m_documents.emplace(&a_file, a_file.ReadJson()).first;
        m_openFiles.push_back(&a_file);
        Merge(o_draft, document->second.Root());
        m_openFiles.pop_back();
    }

    void MergeBase(ObjectDraft& o_draft, JsonNode a_address) {
        const AssetFile* base = Assets::Files().Find(Template::Folder, a_address.AsString());
        if (!base) a_address.Fail(fmt::format("unknown template \"{}\"", a_address.AsString()));
        // Only files still being merged count. If A extends B and B extends A, the list holds A
        // and B when A comes up again, and reading fails. Two children may both extend B, as it
        // has left the list after the first. A child that extends the file it stands in is caught
        // too.
        if (std::ranges::count(m_openFiles, base)) a_address.Fail(fmt::format("{} extends itself", base->Name()));
        MergeFile(o_draft, *base);
    }

    void Merge(ObjectDraft& o_draft, JsonNode a_node) {
        if (++m_mergeCount > MaxMerges) a_node.Fail("the template is too large");
        // Bases are merged before the node's own keys, wherever "extends" stands in the file, so
        // that own values win. Of several bases, a later one wins over an earlier one.
        if (const std::optional<JsonNode> bases = a_node.Find("extends"))
            for (const JsonNode base : bases->IsArray() ? bases->Items() : std::vector{*bases})
                MergeBase(o_draft, base);

        for (const auto& [key, value] : a_node.Members()) {
            if (key == "components") {
                for (const auto& [type, fields] : value.Members()) MergeComponent(o_draft, type, fields);
            } else if (key == "children") {
                for (const auto& [path, child] : value.Members()) MergeChild(o_draft, path, child);
            } else if (key != "extends" && key != "note") {
                // Repeated settings are all kept. `Build` applies them in order, so the last one
                // holds.
                o_draft.settings.emplace_back(key, value);
            }
        }
    }

    static void MergeComponent(ObjectDraft& o_draft, std::string_view a_key, JsonNode a_fields) {
        auto& components = o_draft.components;
        auto component = std::ranges::find(components, a_key, &ComponentDraft::key);
        if (a_fields.IsNull()) {
            if (component == components.end()) a_fields.Fail("there is no such component to remove");
            // Adding the component again in a higher file starts with no fields, and at the end of
            // the list.
            components.erase(component);
            return;
        }
        if (component == components.end()) component = components.insert(component, {a_key, a_fields, {}});
        for (const Setting& field : a_fields.Members()) {
            // A record adds to the record below it; any other value replaces what was there.
            std::erase_if(component->fields, [&field](const Setting& a_earlier) {
                // With speed 2 below and speed 3 here, the 2 is dropped. With {"hp": 5, "armour":
                // 1} below and {"hp": 9} here, both records stay and are read in that order.
                return a_earlier.first == field.first && !(a_earlier.second.IsObject() && field.second.IsObject());
            });
            component->fields.push_back(field);
        }
    }

    void MergeChild(ObjectDraft& o_draft, std::string_view a_path, JsonNode a_node) {
        const std::size_t slash = a_path.find('/');
        const std::string_view key = a_path.substr(0, slash);
        auto& children = o_draft.children;
        auto child = std::ranges::find(children, key, &ObjectDraft::key);
        if (child == children.end()) {
            // A path such as "Body/Arm" only reaches into children that are already there. Just a
            // plain key with a value can add one.
            if (slash != std::string_view::npos || a_node.IsNull()) a_node.Fail(fmt::format("no child \"{}\"", key));
            child = children.insert(child, {key});
        }
        // Merging into the child changes only lists below it, so the reference to it stays valid
        // throughout the recursion.
        if (slash != std::string_view::npos)
            MergeChild(*child, a_path.substr(slash + 1), a_node);
        else if (a_node.IsNull())
            children.erase(child);
        else
            Merge(*child, a_node);
    }

    // Adds each object before its children, the order that the constructor of `Template` relies
    // on. Parent and child are linked directly, without a world, which leaves the objects dormant.
    void Build(const ObjectDraft& a_draft, Object* a_parent) {
        Object& object = *m_objects.emplace_back(std::make_unique<Object>(std::string(WithoutNumber(a_draft.key))));
        object.m_parent = a_parent;
        if (a_parent) a_parent->m_children.push_back(&object);
        for (const auto& [key, value] : a_draft.settings) ReadSetting(object, key, value);
        for (const ComponentDraft& draft : a_draft.components) {
            const ComponentFactory* factory = ComponentRegistry::Find(WithoutNumber(draft.key));
            if (!factory) draft.place.Fail("unknown component");
            // The pointer to the draft holds because merging is over and no list of drafts changes
            // any more.
            m_components.emplace_back(&object.Attach(factory->make()), &draft);
        }
        for (const ObjectDraft& child : a_draft.children) Build(child, &object);
    }

    static void ReadSetting(Object& o_object, std::string_view a_key, JsonNode a_value) {
        if (a_key == "active")
            o_object.m_activeSelf = a_value.AsBool();
        else if (a_key == "layer")
            o_object.m_layer = Layers::Read(a_value);
        else if (a_key == "position")
            o_object.GetTransform().SetLocalPosition(a_value.As<Vec3>());
        else if (a_key == "rotation")
            o_object.GetTransform().SetLocalRotation(a_value.As<Quat>());
        else if (a_key == "scale")
            o_object.GetTransform().SetLocalScale(a_value.As<Vec3>());
        else
            a_value.Fail("unknown key");
    }

    static void ReadComponent(Component& o_component, const ComponentDraft& a_draft) {
        const LinkScope scope(o_component.GetObject());
        for (const auto& [name, value] : a_draft.fields) {
            // Handled here for every type of component, so a field of that name never reaches the
            // factory's `read`.
            if (name == "enabled")
                o_component.m_enabled = value.AsBool();
            else if (!o_component.Meta().factory->read(name, value, o_component))
                value.Fail("unknown field");
        }
    }

    // Must be a container that keeps its elements in place: `MergeFile` still uses its iterator
    // while nested files add documents, and the drafts refer into them.
    std::map<const AssetFile*, JsonDocument> m_documents;
    // The chain of files being merged, outermost first.
    std::vector<const AssetFile*> m_openFiles;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::pair<Component*, const ComponentDraft*>> m_components;
    int m_mergeCount = 0;
};

std::vector<std::unique_ptr<Object>> ReadTemplate(const AssetFile& a_file) {
    return TemplateReader().Read(a_file);
}

} // namespace Platform
