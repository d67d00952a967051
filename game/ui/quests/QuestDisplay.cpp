/*
 * Turns a quest into what a widget can draw: its progress as numbers, its localised description
 * and its icon.
 */
#include "game/ui/quests/QuestDisplay.h"

#include "framework/core/Sprites.h"
#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/Addresses.h"
#include "platform/ui/Image.h"

namespace Qelvar::QuestStatics {

std::pair<float, int> GetQuestProgressForUI(const QuestPtr& a_quest) {
    constexpr std::pair<float, int> Unknown{0.5F, 10};
    if (!a_quest) return Unknown;
    if (a_quest->state.progress.size() != 1) {
        Log::Error("Sorry, works only for quests with one progress item!");
        return Unknown;
    }
    const Item& progress = a_quest->state.progress.front();
    // The division is done in floats, so 3 of 4 gives 0.75 and not 0. A target of 0 or less gives
    // a share of 0 instead of a division by zero.
    return {progress.max > 0 ? static_cast<float>(progress.amount) / static_cast<float>(progress.max) : 0,
            progress.max};
}

std::string GetQuestDescriptionText(const QuestPtr& a_quest) {
    // A null quest or an empty id gives an empty text without a look-up.
    return a_quest && !a_quest->Id().empty() ? Locale::GetText(fmt::format("SID_{}_DESC", a_quest->Id())) : "";
}

void LoadQuestIcon(Ref<Image> a_image, const Quest& a_quest) {
    ExtensionMethods::LoadSpriteAsync(a_image,
                                      Constants::Path::SubAsset(Constants::Path::UI_ICONS_ATLAS, a_quest.data.icon));
}

} // namespace Qelvar::QuestStatics
