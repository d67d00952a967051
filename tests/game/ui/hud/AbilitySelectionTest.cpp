/*
 * Drives the choice of a new ability from the gained level to the granted pick, and reads the
 * outcome from the player, the mode's state and the time scale. Tests either raise the level,
 * which brings in the opening delay and the queue of choices, or call Offer to put named ids
 * straight on the screen. Answers come from scripted taps, and the fake advertisement's result
 * decides when GetAll is settled. The last tests turn to the ability tree shown with an offer: its
 * links, colours and descriptions.
 */
#include "framework/locale/Locale.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/ui/hud/UIAction.h"
#include "game/ui/hud/abilities/UIAbilitySelect.h"
#include "game/ui/hud/abilities/UIAbilityTree.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Tests {
namespace {

class AbilitySelection : public HudTest {
protected:
    static AbilityIds Offered() {
        AbilityIds ids;
        for (const UIAbilityEntry* entry : Scenes::Find<UIAbilitySelect>()->OfferedEntries())
            ids.push_back(entry->AbilityID());
        return ids;
    }

    // Goes round the level-up path and its delay, so that a test can name the exact ids. The wait
    // lets the screen open before its entries are read or tapped.
    void Offer(const AbilityIds& a_ids, const AbilityIds& a_owned = {}) {
        UIAction::ToggleSelectAbility(true, a_ids, a_owned);
        m_session.Wait(0.6F);
    }

    static const AbilityTree& Tree() { return QelvarConfigs::I()->abilityTrees->data.front(); }
    // Counts in the config's own entry order, which need not be the grouped order that
    // GetEntriesByIndex gives.
    static std::string Node(int a_index) { return Tree().entries[a_index].abilityId; }
    // ElementsAre with one matcher also demands that a single title is in sight, not one among
    // several.
    static auto Describes(const std::string& a_id) { return ElementsAre(Locale::GetText("SID_ABILITY_TITLE_" + a_id)); }
};

TEST_F(AbilitySelection, PausesAtOnceOpensASecondLaterAndResumesWithThePick) {
    LevelUp();
    EXPECT_EQ(Mode().State(), EState::PAUSED);
    // The checks at 0.9 and 1.4 seconds lie on either side of the one-second delay. The session's
    // waits run on although the game is paused.
    Play("wait 0.9\n expect hidden Select\n wait 0.5\n expect visible Select\n tap ability_offer#2");
    EXPECT_EQ(Time::Scale(), 0);
    // Read before the confirming tap, because the offer closes with it. The script's #2 counts
    // from one, so it is index 1 here.
    const std::string second = Offered()[1];
    Play("tap Select\n expect hidden Select");
    EXPECT_THAT(Player().GetOwnedAbilities(), ElementsAre(second));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AbilitySelection, EachLevelGainedInOneFrameGivesItsOwnFreshChoice) {
    // No frame runs between the three gains, so the choices have to queue up instead of replacing
    // one another.
    for (int i = 0; i < 3; ++i) LevelUp();
    for (int picks = 0; picks < 3; ++picks) {
        EXPECT_EQ(Mode().State(), EState::PAUSED);
        Play("until tappable Select\n wait 0.3");
        // Abilities picked in earlier rounds must not be offered again. In the first round nothing
        // is owned, so AnyOfArray matches nothing and the check holds.
        EXPECT_THAT(Offered(), Each(Not(AnyOfArray(Player().GetOwnedAbilities()))));
        Play("tap Select\n expect hidden Select");
    }
    EXPECT_THAT(Player().GetOwnedAbilities(), SizeIs(3));
    EXPECT_EQ(Mode().State(), EState::RUNNING);
}

TEST_F(AbilitySelection, TheLevelsEndClosesTheOfferAndNoOtherOpens) {
    LevelUp();
    LevelUp();
    // With no result set, the advertisement stays unfinished until the test gives it one, so the
    // level can end in between.
    m_ads->watched.reset();
    Play("until tappable GetAll\n wait 0.3\n tap GetAll");
    Mode().GameOver();
    // One choice is on screen and a second is queued when the mode ends; this third gain comes
    // after the end. None of them may show again.
    LevelUp();
    m_session.Frames();
    // The advertisement ends as watched only now, and the reward for the closed offer has to be
    // dropped.
    m_ads->watched = true;
    Play("expect hidden Select\n until visible EndScreen\n expect hidden Select");
    EXPECT_THAT(Player().GetOwnedAbilities(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AbilitySelection, AnOfferStillInItsDelayDiesWithTheLevel) {
    LevelUp();
    Mode().GameOver();
    // Looks at each single frame for 1.5 seconds, about 45 frames at 30 a second, so that an offer
    // flashing up briefly is caught too.
    for (int frame = 0; frame < m_session.FramesIn(1.5F); ++frame) {
        m_session.Frames();
        ASSERT_FALSE(Sight::IsVisible("Select"));
    }
}

TEST_F(AbilitySelection, GetAllGrantsOnlyTheCurrentOfferAndTakesNoOtherAnswerMeanwhile) {
    Offer({Node(0), Node(1), Node(2), Node(3)});
    // The first offer of four is closed unanswered. If its ids lingered, GetAll would grant them
    // along with the two of the next offer.
    UIAction::ToggleSelectAbility(false);
    Offer({Node(5), Node(4)});
    m_ads->watched.reset();
    // The second GetAll and the Select are pressed while the advertisement is still running. The
    // single placement checked at the end shows that no second one was requested.
    Play("tap GetAll\n tap GetAll anyway\n tap Select anyway\n expect visible Select");
    m_ads->watched = true;
    Play("until hidden Select");
    EXPECT_THAT(Player().GetOwnedAbilities(), ElementsAre(Node(5), Node(4)));
    EXPECT_THAT(m_ads->placements, ElementsAre("r_action_get_all_skills"));
}

TEST_F(AbilitySelection, ABadOfferIsLoggedAndLeavesTheRestInPlace) {
    // An empty offer must be refused before it pauses the game, or the player would be stuck
    // without anything to pick.
    UIAction::ToggleSelectAbility(true, {});
    EXPECT_THAT(Errors(), ElementsAre("No abilities to select!"));
    EXPECT_EQ(Mode().State(), EState::RUNNING);

    Offer({Node(0), "NOTHING", Node(1)});
    EXPECT_THAT(Errors(), Contains("Unable to find ability data for ID: NOTHING. Skipped"));
    EXPECT_THAT(Offered(), ElementsAre(Node(0), Node(1)));
    // Node(1) keeps sibling index 2, its place in the requested list, although the unknown id
    // before it was skipped and only two entries are offered.
    EXPECT_EQ(Scenes::Find<UIAbilitySelect>()->OfferedEntries().back()->GetObject().SiblingIndex(), 2);
}

TEST_F(AbilitySelection, TheTreeIsLinkedAndColouredAsSoonAsItShows) {
    // The first entry of the second group. It needs at least one id in prev, since the front of
    // that list is used below.
    const AbilityTreeEntry& focus = *Tree().GetEntriesByIndex()[1].front();
    UIAction::ToggleSelectAbility(true, {focus.abilityId}, focus.prev);
    m_session.Wait(1);

    const auto& view = *Scenes::Find<UIAbilityTree>();
    const UIAbilityEntry& node = *view.GetUIEntryById(focus.abilityId);
    const UIAbilityEntry& needed = *view.GetUIEntryById(focus.prev.front());
    EXPECT_EQ(node.State(), UIAbilityEntry::EState::SELECTED);
    EXPECT_EQ(needed.State(), UIAbilityEntry::EState::OWNED);
    EXPECT_GT(node.GetTransform().LocalScale().x, 1.1F) << "it grows while time stands";

    const auto links = view.GetObject().GetComponentsInChildren<UIAbilityTreeConnection>();
    std::size_t wanted = 0;
    // Each id in an entry's prev stands for one link, so the sum of the list sizes is the number
    // of links to expect.
    for (const AbilityTreeEntry& entry : Tree().entries) wanted += entry.prev.size();
    EXPECT_EQ(links.size(), wanted);
    const Vec3 from = node.GetTransform().Position(), to = needed.GetTransform().Position();
    // Exactly one link must have its centre within 1 unit of the middle between the two nodes,
    // point from the node to the one it needs, and share the node's colour. A dot product above
    // 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_EQ(std::ranges::count_if(links,
                                    [&](const UIAbilityTreeConnection* a_link) {
                                        const Transform& link = a_link->GetTransform();
                                        return glm::distance(link.Position(), (from + to) / 2.0F) < 1 &&
                                               glm::dot(link.Up(), glm::normalize(to - from)) > 0.999F &&
                                               a_link->GetComponent<Image>()->GetColor() ==
                                                   node.GetComponent<Image>()->GetColor();
                                    }),
              1);
}

TEST_F(AbilitySelection, AHeldNodeIsDescribedUntilItIsReleased) {
    Offer({Node(0)});
    // The last node in sight is expected to be the last entry of the last group, so it differs
    // from the offered Node(0) and the change of title can be seen.
    const Vec2 last = Sight::FindAll("ability_node").back().rect.Center();
    Input::Get().PointerDown(0, last);
    m_session.Frames();
    EXPECT_THAT(Sight::TextsOf("AbilityTitle"), Describes(Tree().GetEntriesByIndex().back().back()->abilityId));
    Input::Get().PointerUp(0, last);
    m_session.Frames();
    EXPECT_THAT(Sight::TextsOf("AbilityTitle"), Describes(Node(0)));
}

} // namespace
} // namespace Tests
