#pragma once

#include "framework/items/Item.h"

#include <optional>
#include <string>

namespace Corvel {

/// Shows a gain as a handful of icons that fly into a counter, and removes itself after the last one.
class UIResVFXBunchAsync final : public Component {
public:
    /// Starts spawning an icon a frame: as many as the item's amount, at most 12, and 10 without an item. The task ends
    /// with the last spawn, before the icons land; `co_await Finished(...)` waits for it.
    TaskHandle Init(const std::optional<Item>& a_item, std::string a_iconAddress, Ref<Transform> a_destination,
                    Vec3 a_startPosition, float a_scale);

private:
    Task<> SpawnIcons(int a_count, std::string a_iconAddress, Ref<Transform> a_destination, Vec3 a_startPosition,
                      float a_scale);

    std::string ResVFXAsyncAssetPath;

    AUTHORED_FIELDS(UIResVFXBunchAsync, Component, ResVFXAsyncAssetPath)
};

} // namespace Corvel
