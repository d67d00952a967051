#pragma once

namespace Qelvar::Drive::Check {

class CheckedContent;

// Each rule logs an error for each problem that it finds.

/// Each content folder's index names exactly the files that it holds (IndexRules.cpp).
void EachFolderMatchesItsIndex(const CheckedContent& a_content);

/// Every id that the configuration names resolves (ConfigIdRules.cpp).
void LevelsNameWhatExists(const CheckedContent& a_content);
void EnemyBoxesNameEnemies(const CheckedContent& a_content);
void SubjectsNameWhatExists(const CheckedContent& a_content);
void EquipmentNamesWhatExists(const CheckedContent& a_content);
void EffectsNameWhatExists(const CheckedContent& a_content);
void AbilitiesAndTreesNameWhatExists(const CheckedContent& a_content);
void StartShopAndAchievementsNameWhatExists(const CheckedContent& a_content);
void CodeAddressesExist(const CheckedContent& a_content);
void TemplatesNameWhatExists(const CheckedContent& a_content);

/// Quests chain, and each has its zone (QuestRules.cpp).
void QuestsNameWhatExists(const CheckedContent& a_content);
void EachLevelStartsOnePointQuest(const CheckedContent& a_content);

/// Every sprite that the code can ask for exists (PictureRules.cpp).
void EveryIconExists(const CheckedContent& a_content);

/// Every text id exists in every language, and every character can be drawn (TextRules.cpp).
void EveryTextIdExists(const CheckedContent& a_content);
void EveryLanguageHasEnglishsIds(const CheckedContent& a_content);
void EveryTextsSpritesExist(const CheckedContent& a_content);
void EveryCharacterHasAGlyph(const CheckedContent& a_content);

/// Every sound id that code or content plays exists (SoundRules.cpp).
void EverySoundExists(const CheckedContent& a_content);

/// What the game's code silently needs of the configuration (PlayRules.cpp).
void BossesAreBossesAndCountOnce(const CheckedContent& a_content);
void SquadUnitsAreWhole(const CheckedContent& a_content);
void AmmoHasOneSource(const CheckedContent& a_content);
void CooldownsStayPositive(const CheckedContent& a_content);
void LobbedShotsTakeSeconds(const CheckedContent& a_content);
void TimedEffectsUndoCleanly(const CheckedContent& a_content);
void ExperienceRisesStrictly(const CheckedContent& a_content);

/// What it needs of the templates and scenes (TemplateRules.cpp).
void PerceptionsAreUnitCircles(const CheckedContent& a_content);
void NothingThatMustLiveIsPooled(const CheckedContent& a_content);
void ShotsEnd(const CheckedContent& a_content);
void LobbedShotsTouchNothing(const CheckedContent& a_content);
void ScenesHaveTheirOverlayAndPools(const CheckedContent& a_content);
void TheBossBarStartsActive(const CheckedContent& a_content);
void ExplosionsShowOneOfTheirLooks(const CheckedContent& a_content);

} // namespace Qelvar::Drive::Check
