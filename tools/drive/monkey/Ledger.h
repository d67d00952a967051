#pragma once

#include "framework/items/Item.h"
#include "tools/drive/ScenarioCommand.h"

#include <map>
#include <set>

namespace Qelvar {
class ActionGameMode;
class UILobbyShopEntryEquipment;
class UILobbyShopEquipment;
} // namespace Qelvar

namespace Qelvar::Drive {

/// Keeps its own books of the player's equipment, currency and squad slots, from the configuration's prices and
/// rewards. The game saves each transaction in the frame that makes it, so a restart or a kill is no cause for any
/// change.
class Ledger {
public:
    /// After every frame: says what has changed without a cause, or by the wrong amount.
    Failure Audit();

    int Transactions() const { return m_transactions; }

private:
    /// A type and an id.
    using Key = std::pair<std::string, std::string>;
    /// Worn and spare pieces count together.
    struct Holding {
        int amount = 0;
        int level = 0;
    };
    using Holdings = std::map<Key, Holding>;
    /// An achievement and one of its levels.
    using Honor = std::pair<std::string, int>;

    static Failure TakeStock(Holdings& o_held);
    Failure Compare(const Holdings& a_held);

    void Book(const Corvel::Item& a_item, int a_sign = 1);
    void BookLevelEnd(const ActionGameMode& a_mode, const Holdings& a_held);
    Failure BookClaims();
    Failure BookPurchases(int& o_freebies);
    void BookUpgrades(const Holdings& a_held, int& o_freebies);

    std::optional<Holdings> m_books;
    int m_transactions = 0;

    Ref<const ActionGameMode> m_level;
    bool m_levelIsPaid = false;
    int m_bestPercent = 0;

    std::set<Honor> m_waiting;
    std::set<Honor> m_claimed;

    Ref<UILobbyShopEquipment> m_shop;
    std::vector<std::pair<Ref<UILobbyShopEntryEquipment>, Corvel::ItemWithPrice>> m_offers;
    int m_adsWatched = 0;
    bool m_cardIsUp = false;
};

} // namespace Qelvar::Drive
