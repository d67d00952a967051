/*
 * Checks what the lobby shop sells, for how much, and that no double click, refusal or late answer
 * grants or charges twice. The tests drive the lobby screen through names in its scene and read
 * the outcome from the offers left, the coins and the owned items. Which offers cost coins varies
 * between visits, so tests that need both kinds first go through OpenMixedShop.
 */
#include "game/ui/lobby/shop/UILobbyShopEntryEquipment.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using Offer = UILobbyShopEntryEquipment;

class ShopScreenTest : public LobbyTest {
protected:
    static std::vector<Offer*> Offers() { return Named("Safe/Shop").GetComponentsInChildren<Offer>(); }

    /// Visits the camp until the shop has both kinds of offer.
    void OpenMixedShop() {
        // Coin offers stand first, so a mix shows as a first and last offer that differ.
        for (int visit = 0; visit < 20; ++visit) {
            Arrive();
            Open(EPanel::SHOP);
            if (Offers().front()->IsForAd() != Offers().back()->IsForAd()) return;
        }
        throw std::runtime_error("The offers are never mixed");
    }

    static void Click(const Offer& a_offer) { a_offer.GetComponent<Button>()->e_onClick.Raise(); }
};

TEST_F(ShopScreenTest, OffersOneOfEachCategoryWithCoinsFirstAndKeepsThemForTheVisit) {
    OpenMixedShop();
    const std::vector<Offer*> offers = Offers();
    std::vector<std::string> types;
    for (const Offer* offer : offers) types.push_back(offer->ItemWithPrice().item.type);
    EXPECT_THAT(types, testing::UnorderedElementsAre("EQUIP_BODY", "EQUIP_GUN_MELEE", "EQUIP_GUN_RANGE"));
    EXPECT_TRUE(std::ranges::is_sorted(offers, {}, &Offer::IsForAd));
    EXPECT_THAT(Texts("CoinOffer/Price"), ElementsAre("<sprite name=CURRENCY_SOFT> 100"));
    EXPECT_THAT(Texts("AdOffer/Price"), ElementsAre("<sprite name=CURRENCY_ADS_WATCH> Get"));

    Press("Shop/Header/Close");
    Open(EPanel::SHOP);
    // Pointers are compared, so reopening must keep the very same entries.
    EXPECT_EQ(Offers(), offers);
}

TEST_F(ShopScreenTest, ACoinOfferIsRefusedOrPaidForOnce) {
    OpenMixedShop();
    const Offer& offer = *Offers().front();
    const Item item = offer.ItemWithPrice().item;
    // One coin short of the price of 100.
    Give("CURRENCY:SOFT:99");
    Press("CoinOffer");
    EXPECT_THAT(Texts("PopUps"), ElementsAre("Not enough coins!"));
    EXPECT_EQ(Offers().size(), 3);

    // 99 + 201 = 300, so two clicks that charge once leave 200.
    Give("CURRENCY:SOFT:201");
    Click(offer);
    Click(offer);
    EXPECT_TRUE(IsShown("NewItems"));
    EXPECT_EQ(Offers().size(), 2);
    Relaunch();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Owned(item.type, item.id), 1);
}

TEST_F(ShopScreenTest, AnAdvertisementOfferIsGrantedOnceHoweverLateItAnswers) {
    OpenMixedShop();
    const Offer& offer = *Offers().back();
    const Item item = offer.ItemWithPrice().item;
    m_ads->watched = false;
    Click(offer);
    RunFor(0.5F);
    EXPECT_EQ(Owned(item.type, item.id), 0);

    // With no answer set, the advertisement stays pending; the second click must not start
    // another, hence two placements in all, with the refused one.
    m_ads->watched.reset();
    Click(offer);
    Click(offer);
    UILobby::ToggleShop(false);
    RunFor(5);
    m_ads->watched = true;
    RunFor(0.5F);
    EXPECT_EQ(Owned(item.type, item.id), 1);
    EXPECT_EQ(m_ads->placements, std::vector<std::string>(2, "r_lobby_shop_equipment"));
    EXPECT_THAT(Texts("PopUps"), IsEmpty());
}

TEST_F(ShopScreenTest, AnEmptiedShopRestocksUntilEverythingIsOwned) {
    Arrive({"CURRENCY:SOFT:1000"});
    // Four pieces are for sale in all: three fill the first stock, the fourth the second.
    for (const std::size_t stock : {3U, 1U, 0U}) {
        Open(EPanel::SHOP);
        EXPECT_EQ(Offers().size(), stock);
        EXPECT_EQ(IsShown("SoldOut"), stock == 0);
        for (const Offer* offer : Offers()) {
            Click(*offer);
            RunFor(0.5F);
        }
    }
}

} // namespace
} // namespace Tests
