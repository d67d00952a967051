/*
 * Checks how the objects in templates and scenes are built: their layers, colliders, lifetimes,
 * pools and active state. Each rule hands ForEachObject a callback that gets a file path and one
 * object at a time, and the start of the path tells which rules apply. Most rules can judge an
 * object at once; those on scenes and explosions first gather facts from a whole visit and use
 * them afterwards. Components are found by type or, in the explosion rule, by class name.
 */
#include "framework/pool/Lifetime.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TheObjectPool.h"
#include "framework/ui-kit/UILoaderBetween.h"
#include "game/combat/guns/Perception.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/props/SpawnObjectsInARow.h"
#include "game/ui/hud/bars/UIActionBossHP.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

namespace Qelvar::Drive::Check {

namespace {

namespace VFX = Constants::VFX;

bool IsSquadUnit(const Subject& a_subject) {
    return a_subject.Type() == Subject::EType::PLAYER || a_subject.Type() == Subject::EType::ALLY;
}

// Compares the exact class name, so a subclass under another name is not found. Gives the first
// match or null, and the object keeps ownership.
const Component* FindByName(const Object& a_object, std::string_view a_class) {
    for (const std::unique_ptr<Component>& component : a_object.Components())
        if (component->Meta().name == a_class) return component.get();
    return nullptr;
}

// Gives an empty string both for a field that is empty and for one that the component does not
// have, so callers cannot tell the two apart.
std::string TextField(const Component& a_component, std::string_view a_name) {
    std::string found;
    if (const ComponentFactory* factory = a_component.Meta().factory)
        factory->visitTexts(a_component, [&](std::string_view a_field, const std::string& a_text) {
            if (a_field == a_name) found = a_text;
        });
    return found;
}

/// At or above the object, within its template.
bool EndsByItself(const Object& a_object) {
    // A lifetime of 0 or less does not end the search; the walk goes on to the parent. An
    // explosion nested in an object that expires therefore passes without a lifetime of its own.
    for (const Object* object = &a_object; object; object = object->Parent()) {
        const auto* pooled = object->GetComponent<PoolObject>();
        const auto* lifetime = object->GetComponent<Lifetime>();
        if ((pooled && pooled->lifetime > 0) || (lifetime && lifetime->lifetime > 0)) return true;
    }
    return false;
}

} // namespace

void PerceptionsAreUnitCircles(const CheckedContent& a_content) {
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        // The squad's ability objects sense what the squad's perceptions sense.
        if (a_file.starts_with("templates/abilities/") && a_object.GetComponent<Perception>() &&
            a_object.Layer() != Constants::Layers::Index::PERCEPTION_ALLIES)
            Log::Error("{} {}: the squad's area is not on layer {}", a_file, a_object.Path(),
                       Constants::Layers::Index::PERCEPTION_ALLIES);
        // Only a root object is taken as a unit, and its perception is then sought below it, so
        // each unit is judged once and not again for its children.
        const auto* subject = a_object.Parent() ? nullptr : a_object.GetComponent<Subject>();
        const auto* perception = subject ? a_object.GetComponentInChildren<Perception>(ESearch::All) : nullptr;
        if (!perception) return;
        const Object& circle = perception->GetObject();
        const auto* collider = circle.GetComponent<CircleCollider>();
        // The range is applied as a scale, so the radius must be 1 for the two to be equal: a
        // scale of 6 covers 6 units, but would cover 12 with a radius of 2.
        if (!collider || collider->Radius() != 1)
            Log::Error("{} {}: the perception is no circle of radius 1, which the gun's range scales", a_file,
                       circle.Path());
        // The layer is tested for squad units alone; other subjects need only the right circle.
        if (IsSquadUnit(*subject) && circle.Layer() != Constants::Layers::Index::PERCEPTION_ALLIES)
            Log::Error("{} {}: a squad unit's perception is not on layer {}", a_file, circle.Path(),
                       Constants::Layers::Index::PERCEPTION_ALLIES);
    });
}

void NothingThatMustLiveIsPooled(const CheckedContent& a_content) {
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        // The folder decides, and every object in such a template is tested, children included.
        const bool mustLive = a_file.starts_with("templates/projectiles/") ||
                              a_file.starts_with("templates/subjects/") || a_file.starts_with("templates/pickups/");
        if (mustLive && a_object.GetComponent<PoolObject>())
            Log::Error("{} {}: projectiles, units and pickups are not pooled", a_file, a_object.Path());
    });
}

void ShotsEnd(const CheckedContent& a_content) {
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        // Bullets, carriers, explosions and aim markers are the projectile templates; row spawners may be anywhere. A
        // lobbed shot ends where it lands.
        const bool isShot = a_file.starts_with("templates/projectiles/") && !a_object.Parent() &&
                            !a_object.GetComponent<ProjectileParabolic>();
        // A row spawner needs a Lifetime wherever it sits, even on a lobbed shot, because either
        // condition is enough to go on.
        if (!isShot && !a_object.GetComponent<SpawnObjectsInARow>()) return;
        // The Lifetime must be on this very object. Unlike EndsByItself, this rule accepts neither
        // one on a parent nor the lifetime of a PoolObject.
        const auto* lifetime = a_object.GetComponent<Lifetime>();
        if (!lifetime || lifetime->lifetime <= 0)
            Log::Error("{} {}: it has no Lifetime, so it would stay for good", a_file, a_object.Path());
    });
}

void LobbedShotsTouchNothing(const CheckedContent& a_content) {
    // Only what it spawns where it lands may hurt; a trigger in flight would hit, or heal, whatever it passes over.
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        if (a_object.Parent() || !a_object.GetComponent<ProjectileParabolic>()) return;
        for (const Collider* collider : a_object.GetComponentsInChildren<Collider>(ESearch::All))
            Log::Error("{} {}: a lobbed shot has a collider in flight", a_file, collider->GetObject().Path());
    });
}

// Gathers facts on every scene first and judges them afterwards, since the overlay, the pools and
// the material may sit on different objects of one scene.
void ScenesHaveTheirOverlayAndPools(const CheckedContent& a_content) {
    struct Scene {
        bool hasFade = false;
        OrderedSet<std::string> pools;
        bool hasMaterial = false;
    };
    OrderedMap<std::string, Scene> scenes;
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        if (!a_file.starts_with("scenes/")) return;
        // The key is the path after its first slash, so scenes/X becomes X, the form that the
        // scene constants are compared with. The entry is made on the scene's first object.
        Scene& scene = scenes[std::string(a_file.substr(a_file.find('/') + 1))];
        // Or-ing keeps an overlay once found, as the objects visited later mostly lack one.
        scene.hasFade |= a_object.GetComponent<UILoaderBetween>() != nullptr;
        const auto* pool = a_object.GetComponent<TheObjectPool>();
        if (!pool) return;
        if (const auto* pools = AuthoredField<std::vector<Pool>>(*pool, "m_pools"))
            for (const Pool& entry : *pools) scene.pools.insert(entry.tag);
        if (const auto* materials = AuthoredField<std::vector<Asset<Material>>>(*pool, "m_materials"))
            scene.hasMaterial |= !materials->empty() && materials->front();
    });
    // The shared interface is loaded beside another scene, which has the overlay.
    for (const auto& [name, scene] : scenes)
        if (!scene.hasFade && name != Constants::Scene::UI_GENERAL)
            Log::Error("scenes/{}: it has no fade overlay (UILoaderBetween)", name);
    for (const std::string_view name : {Constants::Scene::LOBBY, Constants::Scene::ACTION}) {
        const auto found = scenes.find(name);
        // A scene that was never visited is skipped here and not logged.
        if (found == scenes.end()) continue;
        for (const std::string_view tag : {VFX::LEGO_COLORED, VFX::LEGO_BLOW, VFX::DELTA_SCORE})
            if (!found->second.pools.contains(tag)) Log::Error("scenes/{}: it has no pool {} for its units", name, tag);
        if (!found->second.hasMaterial) Log::Error("scenes/{}: its pools have no material 0 for the fallen", name);
    }
}

// Visits the content twice: the first visit collects the pools of the action scene in full, so the
// second can test borrowers whatever the order of the files.
void ExplosionsShowOneOfTheirLooks(const CheckedContent& a_content) {
    OrderedSet<std::string> levelPools;
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        const auto* pool = a_object.GetComponent<TheObjectPool>();
        // Only pools of the action scene count, so an effect that is pooled in the lobby alone is
        // still logged.
        const auto* pools = pool && a_file == fmt::format("scenes/{}", Constants::Scene::ACTION)
                                ? AuthoredField<std::vector<Pool>>(*pool, "m_pools")
                                : nullptr;
        if (pools)
            for (const Pool& entry : *pools) levelPools.insert(entry.tag);
    });
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        if (const Component* borrower = FindByName(a_object, "PlayPooledVFX")) {
            const std::string tag = TextField(*borrower, "m_tag");
            if (!levelPools.contains(tag))
                Log::Error("{} {}: it plays the pooled effect {}, which the level has no pool for", a_file,
                           a_object.Path(), tag);
        }
        // Everything above applies to any object that borrows a pooled effect; from here on only
        // explosions are judged.
        if (!FindByName(a_object, "VFX_Explosion")) return;
        // Each child is a look that shows alone, by chance: with fewer than two there is no chance.
        if (a_object.Children().size() < 2)
            Log::Error("{} {}: an explosion has fewer than two looks to choose from", a_file, a_object.Path());
        // Every look starts inactive and needs a ParticleSystem, which may sit deeper in it. The
        // two tests are separate, so one look can give both errors.
        for (const Object* variant : a_object.Children()) {
            if (variant->IsActiveSelf())
                Log::Error("{} {}: a look of an explosion is active, so it shows beside the chosen one", a_file,
                           variant->Path());
            if (!variant->GetComponentInChildren<ParticleSystem>(ESearch::All))
                Log::Error("{} {}: a look of an explosion has no particles to show", a_file, variant->Path());
        }
        if (!EndsByItself(a_object))
            Log::Error("{} {}: an explosion has no lifetime of its own or of its pool, so it would stay for good",
                       a_file, a_object.Path());
    });
}

void TheBossBarStartsActive(const CheckedContent& a_content) {
    // It listens for the boss from its start, which an inactive object never reaches.
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        // Looks at the objects of every file visited, so each copy of the bar is held to the same
        // rule.
        if (a_object.GetComponent<UIActionBossHP>() && !a_object.IsActiveSelf())
            Log::Error("{} {}: the boss bar is inactive, so it never hears of a boss", a_file, a_object.Path());
    });
}

} // namespace Qelvar::Drive::Check
