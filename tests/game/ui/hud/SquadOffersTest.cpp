/*
 * Follows the offers that appear when units of the squad lose lives: reviving the leader, reviving
 * an ally and calling for support. Each test knocks a unit out or takes a life, taps the offer and
 * then sets how the fake advertisement ends. Much of it concerns timing, with the answer arriving
 * after the level has ended or after the ally's state has changed. The game keeps running while
 * the leader's offer is open.
 */
#include "game/combat/squad/SquadSubjectReviveTimer.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Tests {
namespace {

class SquadOffers : public HudTest {
protected:
    Subject& Ally() {
        // The support unit joins behind the leader, so it is read at index 1 once it has had time
        // to arrive.
        TheSquad().SpawnSquadSupportUnit(0);
        m_session.Wait(0.5F);
        return *TheSquad().GetSubject(1);
    }
};

TEST_F(SquadOffers, TheLeadersOfferCountsDownAndThenWaitsWithoutPausing) {
    KnockOut(*Player().Unit());
    const auto ringColor = [] {
        return Sight::FindAll("Clock/Ring").front().widget->GetComponent<Image>()->GetColor();
    };
    std::vector<Color> colors;
    for (const char* seconds : {"5", "4", "3"}) {
        m_session.Frames();
        EXPECT_THAT(Sight::TextsOf("Seconds"), ElementsAre(seconds));
        // Each second needs a ring colour not seen before, so the colours so far are collected and
        // compared.
        EXPECT_THAT(colors, Not(Contains(ringColor())));
        colors.push_back(ringColor());
        m_session.Wait(1);
    }
    // Three seconds have passed in the loop; with four more the count of five is well over. It
    // must stop at 0 with the offer still open.
    Play("wait 4\n expect text Seconds 0\n expect tappable ReviveYes");
    EXPECT_EQ(Mode().State(), EState::RUNNING);

    // Without a loaded advertisement the tap must not use up the offer.
    m_ads->loaded = false;
    Play("tap ReviveYes\n expect tappable ReviveYes");
    m_ads->loaded = true;
    m_ads->watched.reset();
    // ReviveNo is pressed while the advertisement runs, and must not turn the revival down.
    Play("tap ReviveYes\n tap ReviveNo anyway\n expect visible ReviveNo");
    m_ads->watched = true;
    Play("until hidden ReviveYes");
    EXPECT_TRUE(Player().Unit()->Alive());
    EXPECT_EQ(Mode().State(), EState::RUNNING);
}

TEST_F(SquadOffers, AnUnfinishedAdvertisementLosesTheLevel) {
    KnockOut(*Player().Unit());
    m_ads->watched = false;
    Play("wait 0.4\n tap ReviveYes\n until hidden ReviveYes");
    EXPECT_TRUE(Mode().IsOver());
}

TEST_F(SquadOffers, TheLevelsEndTakesEveryOfferAwayForGood) {
    // The ally falls before the leader, so both offers are pending when the level ends.
    KnockOut(Ally());
    KnockOut(*Player().Unit());
    m_ads->watched.reset();
    Play("wait 0.4\n tap ReviveYes");
    Mode().GameOver();
    m_session.Frames();
    m_ads->watched = true;
    Play("wait 0.3\n expect hidden ReviveYes\n expect hidden ReviveAlly\n expect hidden Support");
    EXPECT_FALSE(Player().Unit()->Alive());
    // Destroying the fallen leader after the end is one more event that could bring the offer
    // back.
    Player().Unit()->DestroyMePlease(Subject::EDestroyReason::DAMAGE);
    EXPECT_FALSE(Sight::IsVisible("ReviveYes"));
}

TEST_F(SquadOffers, AFallenAllysCardSwapsItsLivesForTheOffer) {
    Subject& ally = Ally();
    Play("expect visible squad_card/Lives#2\n expect hidden ReviveAlly");
    KnockOut(ally);
    // An unfinished advertisement leaves the ally down but keeps the offer, so the same button can
    // be tapped again. For the leader it ends the level.
    m_ads->watched = false;
    Play("expect hidden squad_card/Lives#2\n tap ReviveAlly\n wait 0.3");
    EXPECT_FALSE(ally.Alive());
    m_ads->watched = true;
    Play("tap ReviveAlly\n wait 0.3\n expect hidden ReviveAlly\n expect visible squad_card/Lives#2");
    EXPECT_TRUE(ally.Alive());
}

TEST_F(SquadOffers, ALateAnswerDoesNotReviveAnAllyWhoHasFallenAgain) {
    Subject& ally = Ally();
    KnockOut(ally);
    m_ads->watched.reset();
    Play("tap ReviveAlly");
    // Running the timer out brings the ally back while the advertisement is still unanswered. The
    // next knock-out is a new fall, which the old answer must not undo.
    SquadSubjectReviveTimer::Of(ally)->Restart(0);
    Play("until hidden ReviveAlly");
    KnockOut(ally);
    m_ads->watched = true;
    m_session.Wait(0.3F);
    EXPECT_FALSE(ally.Alive());
}

TEST_F(SquadOffers, EachLostLifeOffersSupportUntilTwoHaveCome) {
    // The numbers are the squad's size after each support unit, leader included. At three, a
    // further lost life brings no offer.
    for (const int size : {2, 3}) {
        Play("expect hidden Support");
        TakeLives(*Player().Unit(), 1);
        Play("tap Support\n until hidden Support\n wait 0.3");
        EXPECT_EQ(TheSquad().Size(), size);
        EXPECT_THAT(Sight::FindAll("squad_card"), SizeIs(size));
    }
    TakeLives(*Player().Unit(), 1);
    Play("expect hidden Support");
}

} // namespace
} // namespace Tests
