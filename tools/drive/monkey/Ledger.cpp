/*
 * Keeps books of what the player should own and compares them with what the player does own. Each
 * audit takes stock, books the claims, level pay, purchases and upgrades that it can infer from
 * changes since the audit before, and then reports the first difference. Because it works from
 * changes, it has to run often enough to see a level before its end and a shop offer before its
 * sale. Advertisements watched since the last audit are handed from purchases to upgrades, each
 * paying for one of them.
 */
#include "tools/drive/monkey/Ledger.h"

#include "framework/achievements/AchievementsConfig.h"
#include "framework/achievements/UserAchievementsData.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/equipment/ShopConfig.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionTimers.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/ui/lobby/shop/UILobbyShopEquipment.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdCard.h"
#include "platform/services/Advertising.h"
#include "tools/drive/Progress.h"

namespace Qelvar::Drive {

namespace {

using namespace Constants::Item;

bool IsOfValue(const Item& a_item) {
    using namespace QelvarStatics;
    return IsEquipment(a_item) || IsCurrency(a_item) || IsSquadType(a_item);
}

int AmountIn(const ItemStore& a_store, std::string_view a_type, std::string_view a_id) {
    const ItemPtr item = a_store.Get(a_type, a_id, false);
    return item ? item->amount : 0;
}

int BestPercent(const ActionLevelData& a_level) {
    return AmountIn(*GameInstance::Store(), TYPE_LEVEL, ActionLevelData::ProgressId(a_level.index));
}

} // namespace

Failure Ledger::Audit() {
    // With 3 rewards at the last audit and 4 now, there is one freebie; a counter that went down
    // gives none. This and the card's state are brought up to date before the early return, so
    // nothing old is counted once a player exists.
    const int watched = Advertising::Get().RewardsEarned();
    int freebies = std::max(watched - std::exchange(m_adsWatched, watched), 0);
    // A scripted answer shows no card, so a second finger can still close what it was asked for.
    const bool cardWasUp = std::exchange(m_cardIsUp, Advertising::Get().IsShowing() && Scenes::Find<AdCard>());
    // Any sooner, reading the player's data would be what loads it.
    if (!GameMode::Exist() || !GameMode::I().Player()) return std::nullopt;

    Holdings held;
    if (Failure failure = TakeStock(held)) return failure;
    // The first audit accepts the holdings as they are. After that the books change only by what
    // is booked.
    if (!m_books) m_books = held;

    if (Failure failure = BookClaims()) return failure;
    if (const ActionGameMode* mode = ActionGameMode::Current()) {
        BookLevelEnd(*mode, held);
    } else {
        // Purchases go first because they set the bought item's level in the books. Otherwise
        // BookUpgrades would take that level for upgrades and charge for them.
        if (Failure failure = BookPurchases(freebies)) return failure;
        BookUpgrades(held, freebies);
        if (freebies > 0 && cardWasUp) return "an advertisement was watched for nothing";
    }
    return Compare(held);
}

Failure Ledger::TakeStock(Holdings& o_held) {
    for (const Item& item : GameInstance::Store()->Items()) {
        if (item.amount < 0) return fmt::format("the player has {} {}", item.amount, item.TypeIDPair());
        if (IsOfValue(item))
            o_held[{item.type, item.id}] = {item.amount, QelvarStatics::IsEquipment(item) ? item.max : 0};
    }
    // Worn items are added to the owned ones: two in the store and one on a unit make three, so
    // putting an item on or taking it off leaves the total alone.
    for (const SubjectState& unit : GameInstance::SquadData()->subjects) {
        for (const Item& worn : unit.equipmentStore->Items()) {
            Holding& holding = o_held[{worn.type, worn.id}];
            holding.amount += worn.amount;
            if (worn.max != holding.level)
                return fmt::format("{} is worn at level {} and owned at level {}", worn.id, worn.max, holding.level);
        }
    }
    return std::nullopt;
}

Failure Ledger::Compare(const Holdings& a_held) {
    // Gives each held key an entry in the books, so a thing that was never booked is compared with
    // an empty holding and shows up as a difference.
    for (const Key& key : a_held | std::views::keys) m_books->try_emplace(key);
    for (const auto& [key, booked] : *m_books) {
        const Holding held = a_held.contains(key) ? a_held.at(key) : Holding();
        if (held.amount != booked.amount || held.level != booked.level)
            return fmt::format("the player has {} {} at level {}, and should have {} at level {}", held.amount,
                               key.second, held.level, booked.amount, booked.level);
    }
    return std::nullopt;
}

void Ledger::Book(const Item& a_item, int a_sign) {
    if (IsOfValue(a_item)) (*m_books)[{a_item.type, a_item.id}].amount += a_sign * a_item.amount;
}

void Ledger::BookLevelEnd(const ActionGameMode& a_mode, const Holdings& a_held) {
    const ActionLevelData& level = *a_mode.LevelData();
    // The best percentage is noted when the level is first seen, because finishing it can raise
    // the stored one.
    if (m_level.Get() != &a_mode) {
        m_level = &a_mode;
        m_levelIsPaid = false;
        m_bestPercent = BestPercent(level);
    }
    // The exchange is reached only once the level is over, so the end is booked a single time.
    if (!a_mode.IsOver() || std::exchange(m_levelIsPaid, true)) return;

    ++m_transactions;
    // Pays the thresholds crossed in this play: going from 40 to 80 books those at 50 and 75, but
    // not 30 or 90.
    for (int i = 0; i < std::ssize(level.rewards); ++i)
        if (m_bestPercent < level.RewardThreshold(i) && level.RewardThreshold(i) <= BestPercent(level))
            Book(level.rewards[i]);

    if (!level.pecentCompletionReward) return;
    Item pay = *level.pecentCompletionReward;
    // A level without bosses counts as won. A loss is held to 0.99 of the way, so with pay from
    // 100 to 300 it brings at most 298.
    const bool won = AmountIn(*a_mode.Store, TYPE_STATS, ID_BOSS_FRAG) >= std::ssize(level.boses);
    const float share = won ? 1 : std::min(a_mode.Timers()->MainTimerElapsedPercent(), 0.99F);
    const auto payAt = [&](float a_share) {
        return RoundToInt(std::lerp(static_cast<float>(pay.amount), static_cast<float>(pay.max), a_share));
    };
    // The timer may have had this frame's tick before or after the end.
    const int least = payAt(won ? 1 : share - Time::Delta() / level.duration);
    const Key key{pay.type, pay.id};
    // What is left after the rewards above are booked is taken as the pay. Clamping accepts it
    // within one frame's leeway; anything outside is booked at the nearest bound, and Compare then
    // finds the difference.
    const int paid = (a_held.contains(key) ? a_held.at(key).amount : 0) - (*m_books)[key].amount;
    pay.amount = std::clamp(paid, least, payAt(share));
    Book(pay);
}

Failure Ledger::BookClaims() {
    const UserAchievementsData* record = AchievementRecord();
    if (!record) return std::nullopt;
    std::set<Honor> waiting;
    // A claim is doubtful if the level is listed twice, or comes back after it was claimed.
    for (const auto& [id, entry] : record->dataTable)
        for (const int level : entry->unclaimedReward)
            if (!waiting.emplace(id, level).second || m_claimed.contains({id, level}))
                return fmt::format("level {} of {} can be claimed twice", level, id);

    // A reward that was waiting last time and is gone now has been claimed.
    for (const Honor& honor : m_waiting) {
        if (waiting.contains(honor)) continue;
        ++m_transactions;
        m_claimed.insert(honor);
        Book(QelvarConfigs::I()->achievements->GetRewardForLevel(honor.first, honor.second).value_or(Item()));
    }
    m_waiting = std::move(waiting);
    return std::nullopt;
}

Failure Ledger::BookPurchases(int& o_freebies) {
    // Entries that vanish together with their shop were not sold, so a lost shop clears the offers
    // before they are looked at.
    if (!m_shop) {
        m_shop = Scenes::Find<UILobbyShopEquipment>(ESearch::All);
        m_offers.clear();
    }
    // An entry that is gone while its shop still stands was bought, at the offer noted last time.
    for (const auto& [entry, offer] : std::exchange(m_offers, {})) {
        if (entry) continue;
        ++m_transactions;
        Book(offer.item);
        (*m_books)[{offer.item.type, offer.item.id}].level = offer.item.max;
        if (offer.price && offer.price->id != ID_ADS_WATCH)
            Book(QelvarConfigs::I()->shop->GetShopEquipmentCost(offer.item.max, false), -1);
        else if (--o_freebies < 0)
            return fmt::format("{} was sold without its advertisement", offer.item.id);
    }
    if (m_shop)
        for (auto* entry : m_shop->GetObject().GetComponentsInChildren<UILobbyShopEntryEquipment>(ESearch::All))
            m_offers.emplace_back(entry, entry->ItemWithPrice());
    return std::nullopt;
}

void Ledger::BookUpgrades(const Holdings& a_held, int& o_freebies) {
    for (const auto& [key, held] : a_held) {
        // Each level is paid for by itself: from 3 to 5 books the costs for 3 and 4. The reference
        // points into the books while Book may add a key to them, so the container must keep
        // references valid on insertion.
        for (int& level = (*m_books)[key].level; level < held.level; ++level) {
            ++m_transactions;
            const EquipmentData::EType type = EquipmentDataStatics::EquipmentType({key.first, key.second});
            if (o_freebies > 0)
                --o_freebies;
            else
                Book(QelvarConfigs::I()->equipmentUpgrade->GetUpgradeCost(type, level), -1);
        }
    }
}

} // namespace Qelvar::Drive
