/*
 * Kills the game at chosen and at random moments and checks that what the player owns is neither
 * lost, doubled nor half saved. The tests compare a description of the progress, or a count of
 * equipment, from before and after a kill. A killed session comes up again by itself on the same
 * data, so a test waits for the lobby or the level before it looks.
 */
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/statics/ItemLists.h"
#include "tests/game/saves/SavedGameTest.h"
#include "tools/drive/Progress.h"

namespace Tests {
namespace {

using namespace testing;

/// Spare and worn.
int PiecesOwned() {
    // A piece is either spare in the player's store or worn in a member's, so handing it over
    // leaves the sum as it was.
    std::vector<ItemStorePtr> stores{GameInstance::Store()};
    for (const SubjectState& member : GameInstance::SquadData()->subjects) stores.push_back(member.equipmentStore);
    int count = 0;
    for (const ItemStorePtr& store : stores)
        for (const Item& piece : QelvarStatics::GetEquipment(*store)) count += piece.amount;
    return count;
}

class KilledGameTest : public SavedGameTest {
protected:
    // Covers the log of the whole test with all its starts; m_log belongs to the base class and is
    // still alive here.
    ~KilledGameTest() override {
        EXPECT_THAT(m_log.Take(Log::ELevel::Error), IsEmpty());
        EXPECT_THAT(m_log.Take(Log::ELevel::Warning), Not(Contains(HasSubstr("saved"))));
    }
};

TEST_F(KilledGameTest, ADealInTheLobbyIsSavedWholeInItsOwnFrame) {
    struct Deal {
        std::string page;
        std::vector<std::string_view> taps;
    };
    const Deal deals[] = {{"", {"SquadButton", "squad_card#1", "GR_SNIPER", "Equip"}},
                          {"", {"SquadButton", "squad_card#1", "EQUIP_GUN_RANGE_0", "Upgrade"}},
                          {"Honors", {"Claim"}},
                          {"Shop", {"CoinOffer"}},
                          {"Shop", {"AdOffer"}}};
    Launch({{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:1", "CURRENCY:SOFT:90000", "EQUIP_GUN_RANGE:GR_SNIPER:1",
                                          "BADGE:KILLS_TOTAL:100"})}});
    ArriveInLobby();

    for (const auto& [page, taps] : deals) {
        SCOPED_TRACE(taps.back());
        if (!page.empty()) Visit(page);
        // The shop draws its offers anew at each launch, and they may all be of the other kind.
        for (int attempt = 0; page == "Shop" && attempt < 20 && !Sight::IsVisible(taps.front()); ++attempt) {
            m_session->Kill();
            ArriveInLobby();
            Visit(page);
        }
        const std::string before = DescribeProgress();
        for (const std::string_view name : taps) Tap(name);
        // Returns as soon as the progress differs, and the kill follows with no more frames in
        // between. A deal that is written in parts over several frames would come back different
        // from after.
        Until("the deal", [&] { return DescribeProgress() != before; });
        const std::string after = DescribeProgress();

        m_session->Kill();
        ArriveInLobby();
        EXPECT_EQ(DescribeProgress(), after);
    }
}

TEST_F(KilledGameTest, RecruitingNeitherLosesNorMakesEquipment) {
    Launch({{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:1", "SQUAD:SLOT:4", "EQUIP_BODY:C_SCOUT:3",
                                          "EQUIP_GUN_MELEE:GM_AXE:3", "EQUIP_GUN_RANGE:GR_SMG:2"})}});
    for (int frames = 0; frames < 12; ++frames) {
        Until("the lobby", [] { return GameMode::Exist(); });
        EXPECT_EQ(PiecesOwned(), 11) << frames;
        // Lets the lobby run for 0 to 11 frames before the kill, so that it hits recruiting at
        // different points.
        m_session->Frames(frames);
        m_session->Kill();
    }
    ArriveInLobby();
    // 3 + 3 + 2 spare pieces and the 3 that the leader starts with make 11, whoever wears them.
    EXPECT_EQ(PiecesOwned(), 11);
    EXPECT_EQ(GameInstance::SquadData()->subjects.size(), 4U);
}

TEST_F(KilledGameTest, ALevelStartsOverUntilItEndsAndThenItsRewardsAreKept) {
    Launch({});
    UntilStarted(GameMode::EType::ACTION);
    const int piecesAtFirst = PiecesOwned();
    RandomStream moments;
    for (int i = 0; i < 8; ++i) {
        m_session->Kill();
        m_session->Wait(moments.Range(0.0F, 4.0F));
        // The condition is never met, so the bot plays for the whole random time in every second
        // round.
        if (i % 2 == 1) m_bot->PlayUntil([] { return false; }, moments.Range(0.0F, 15.0F));
    }
    m_session->Kill();
    UntilStarted(GameMode::EType::ACTION);
    EXPECT_EQ(PiecesOwned(), piecesAtFirst);

    m_bot->SetWatchesAds(true);
    ASSERT_TRUE(m_bot->PlayUntil([] { return ActionGameMode::Current()->IsOver(); }, 600));
    const int coins = GameInstance::GetItem("CURRENCY", "SOFT")->amount;
    const int pieces = PiecesOwned();
    // With no coins earned, the comparison after the kill would prove nothing.
    EXPECT_GT(coins, 0);
    m_session->Kill();
    UntilStarted(GameMode::EType::LOBBY);
    EXPECT_EQ(GameInstance::GetItem("CURRENCY", "SOFT")->amount, coins);
    EXPECT_EQ(PiecesOwned(), pieces);
}

} // namespace
} // namespace Tests
