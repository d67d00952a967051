/*
 * Runs a table of rules over the loaded content and returns the distinct errors they log. Rules
 * report through the log instead of return values, so one capture spans the whole run and also
 * picks up errors from the loading itself. The handler for broken files is replaced meanwhile and
 * put back afterwards.
 */
#include "tools/drive/ContentCheck.h"

#include "platform/assets/Assets.h"
#include "platform/core/Containers.h"
#include "platform/core/Log.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

namespace Qelvar::Drive {

using namespace Platform;
using namespace Check;

namespace {

/// A rule logs an error for each problem that it finds.
using Rule = void (*)(const CheckedContent&);

// Loading is the whole test here: files that fail log their own errors, and only the case of no
// files needs a message.
void EveryFileLoads(const CheckedContent&) {
    if (Assets::LoadEverything() == 0) Log::Error("The content is empty");
}

// Rules run in this order; a new check takes effect once its function is listed here.
constexpr Rule Rules[] = {
    EachFolderMatchesItsIndex,
    EveryFileLoads,
    LevelsNameWhatExists,
    EnemyBoxesNameEnemies,
    SubjectsNameWhatExists,
    EquipmentNamesWhatExists,
    EffectsNameWhatExists,
    AbilitiesAndTreesNameWhatExists,
    QuestsNameWhatExists,
    EachLevelStartsOnePointQuest,
    StartShopAndAchievementsNameWhatExists,
    CodeAddressesExist,
    TemplatesNameWhatExists,
    EveryIconExists,
    EveryTextIdExists,
    EveryLanguageHasEnglishsIds,
    EveryTextsSpritesExist,
    EveryCharacterHasAGlyph,
    EverySoundExists,
    BossesAreBossesAndCountOnce,
    SquadUnitsAreWhole,
    AmmoHasOneSource,
    CooldownsStayPositive,
    LobbedShotsTakeSeconds,
    PerceptionsAreUnitCircles,
    NothingThatMustLiveIsPooled,
    ShotsEnd,
    LobbedShotsTouchNothing,
    ScenesHaveTheirOverlayAndPools,
    TheBossBarStartsActive,
    ExplosionsShowOneOfTheirLooks,
    TimedEffectsUndoCleanly,
    ExperienceRisesStrictly,
};

} // namespace

std::vector<std::string> CheckContent() {
    // Optional so that the capture can be ended before the function returns.
    std::optional<Log::Capture> log(std::in_place);
    // The game stops at the first file that does not load; the check counts every one.
    const Assets::BrokenFileHandler handler = Assets::HandleBrokenFiles(nullptr);
    {
        // Shared by all rules, and destroyed at the end of this block, before the old handler
        // returns.
        const CheckedContent content;
        for (const Rule rule : Rules) rule(content);
    }
    Assets::HandleBrokenFiles(handler);
    const std::vector<std::string> errors = log->Take(Log::ELevel::Error);
    const std::vector<std::string> warnings = log->Take(Log::ELevel::Warning);
    // The capture ends here so that the warnings logged again below do not land in it.
    log.reset();

    for (const std::string& warning : warnings) Log::Warning(warning);
    // The same message from two rules is returned once.
    const OrderedSet<std::string> problems(errors.begin(), errors.end());
    return {problems.begin(), problems.end()};
}

} // namespace Qelvar::Drive
