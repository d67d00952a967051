/*
 * Joins the JSON of the stores and of the units into one string and boils it down to 16 hex
 * digits, leaving out a store whose owner does not exist. The order of joining counts, so the same
 * parts in another order give another hash.
 */
#include "tools/drive/StateHash.h"

#include "game/combat/subjects/Subject.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/modes/GameMode.h"
#include "platform/scene/Scenes.h"

namespace Qelvar::Drive {

std::string StateHash() {
    std::string state;
    if (GameInstance::Exist() && QelvarConfigs::I())
        state += ToJson(GameInstance::Store()) + ToJson(GameInstance::NewItemsForUIProcessing());
    if (GameMode::Exist()) state += ToJson(GameMode::I().Store);
    for (const Subject* unit : Scenes::FindAll<Subject>(ESearch::All))
        state += ToJson(SubjectExtensionMethods::AsState(*unit));

    std::uint64_t hash = 0xCBF29CE484222325;
    // A plain char may be signed; without the cast, a byte above 127 would spread its sign over
    // the upper bits.
    for (const char byte : state) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

} // namespace Qelvar::Drive
