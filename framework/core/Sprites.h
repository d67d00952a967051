#pragma once

#include "framework/Framework.h"

namespace Platform {
class Image;
}

namespace Corvel::ExtensionMethods {

/// Sets the image's sprite once it has loaded. A failed load leaves the image as it is.
Task<> LoadSprite(Ref<Image> a_image, std::string a_address);
/// The same without waiting. The load ends with the image.
void LoadSpriteAsync(Ref<Image> a_image, std::string_view a_address);

} // namespace Corvel::ExtensionMethods
