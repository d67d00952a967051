/*
 * Loads sprites by address and puts them on images.
 */
#include "framework/core/Sprites.h"

#include "platform/ui/Image.h"

namespace Corvel::ExtensionMethods {

Task<> LoadSprite(Ref<Image> a_image, std::string a_address) {
    const Asset<Sprite> sprite = co_await Assets::LoadAsync<Sprite>(a_address);
    // The image may have gone during the load, so it is tested only now.
    if (sprite && a_image) a_image->SetSprite(sprite);
}

void LoadSpriteAsync(Ref<Image> a_image, std::string_view a_address) {
    // The task gets its own string, for the view may end before the load does.
    if (a_image) a_image->StartTask(LoadSprite(a_image, std::string(a_address)));
}

} // namespace Corvel::ExtensionMethods
