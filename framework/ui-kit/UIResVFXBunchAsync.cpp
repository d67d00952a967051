/*
 * Shows a gain by creating icons one after another under this object and starting the animation of
 * each. The number is settled before the task starts, and once the loop ends the removal of the
 * bunch is handed to the last icon.
 */
#include "framework/ui-kit/UIResVFXBunchAsync.h"

#include "framework/core/CustomDestroy.h"
#include "framework/core/Sprites.h"
#include "framework/ui-kit/UIResVFXAsync.h"
#include "platform/ui/Image.h"

namespace Corvel {
namespace {

constexpr int IconsWithoutItem = 10;
constexpr int MostIcons = 12;

} // namespace

REGISTER_COMPONENT(UIResVFXBunchAsync)

TaskHandle UIResVFXBunchAsync::Init(const std::optional<Item>& a_item, std::string a_iconAddress,
                                    Ref<Transform> a_destination, Vec3 a_startPosition, float a_scale) {
    // An amount of 5 gives 5 icons and 40 gives 12. Zero or less gives none, and the bunch is then
    // removed without showing anything.
    const int count = a_item ? std::min(a_item->amount, MostIcons) : IconsWithoutItem;
    return StartTask(SpawnIcons(count, std::move(a_iconAddress), a_destination, a_startPosition, a_scale));
}

Task<> UIResVFXBunchAsync::SpawnIcons(int a_count, std::string a_iconAddress, Ref<Transform> a_destination,
                                      Vec3 a_startPosition, float a_scale) {
    // It stays empty if no icon could be made, and its icon may be destroyed before the loop ends.
    // In both cases the task removes the bunch itself.
    Ref<UIResVFXAsync> last;
    for (int index = 0; index < a_count; ++index) {
        Object* instance = co_await InstantiateAsync(ResVFXAsyncAssetPath, {.parent = &GetObject()});
        auto* icon = instance ? instance->GetComponent<UIResVFXAsync>() : nullptr;
        if (!icon) continue;

        // Position and scale must be set before SetDistort, which works out the spread and the
        // swell from them.
        icon->GetTransform().SetPosition(a_startPosition);
        icon->GetTransform().SetLocalScale(Vec3(a_scale));
        ExtensionMethods::LoadSpriteAsync(icon->GetComponent<Image>(), a_iconAddress);
        icon->SetDistort(index, a_destination, nullptr);
        last = icon;
    }

    // The icons land in order, so the last one that arrived takes the bunch with it.
    if (last && !last->IsDestroyed())
        last->SetBunch(&GetObject());
    else
        ExtensionMethods::CustomDestroy(&GetObject());
}

} // namespace Corvel
