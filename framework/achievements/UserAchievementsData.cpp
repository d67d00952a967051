/*
 * Holds the player's achievement entries in two stores: a live table, which progress, claims and
 * counts work on, and a list of entries set aside, which they pass over. UpdateProgress asks the
 * configuration which level the new progress reaches, queues the rewards of the levels passed and
 * then raises the level-up event. Reading puts every entry in the live table and notes the order
 * of the ids; writing merges both stores by that order, so nothing set aside is lost on a save.
 * Saving itself is left to the caller.
 */
#include "framework/achievements/UserAchievementsData.h"

#include "framework/persistence/SavedOrder.h"
#include "platform/core/Clock.h"

namespace Corvel {

AchievementPtr UserAchievementsData::Get(std::string_view a_id) const {
    const auto found = dataTable.find(a_id);
    return found == dataTable.end() ? nullptr : found->second;
}

void UserAchievementsData::Add(const AchievementPtr& a_data) {
    if (!a_data) return;
    // An id must not stay in both stores, since WriteJson keys its entries by id and could write
    // just one of the two.
    std::erase_if(m_setAside, [&](const AchievementPtr& a_entry) { return a_entry->id == a_data->id; });
    dataTable[a_data->id] = a_data;
}

void UserAchievementsData::SetAside(const AchievementPtr& a_data) {
    if (!a_data) return;
    dataTable.erase(a_data->id);
    m_setAside.push_back(a_data);
}

bool UserAchievementsData::IsSetAside(std::string_view a_id) const {
    return std::ranges::any_of(m_setAside, [&](const AchievementPtr& a_entry) { return a_entry->id == a_id; });
}

AchievementPtr UserAchievementsData::UpdateProgress(const AchievementsConfig& a_config, const std::string& a_achId,
                                                    int a_progressDelta, bool a_set) {
    if (a_achId.empty()) return nullptr;
    AchievementPtr entry = Get(a_achId);
    if (!entry) {
        if (IsSetAside(a_achId)) return nullptr;
        Log::Error("UpdateProgress -> Unable to find achievement! {}", a_achId);
        return nullptr;
    }

    // Summed in 64 bits, because two large ints could overflow before the bound is applied.
    const std::int64_t progress =
        a_set ? a_progressDelta : static_cast<std::int64_t>(entry->currentProgress) + a_progressDelta;
    entry->currentProgress = AchievementData::BoundedProgress(progress);
    // A delta of 0 moves the time as well, as it does after a claim.
    entry->lastUpdateDT = Clock::UtcNow();

    AchievementPtr reached = a_config.GetByProgress(a_achId, entry->currentProgress);
    // Progress that falls below the range of the present level ends here too, so the level and its
    // rewards stay.
    if (!reached || reached->level <= entry->level) return entry;

    const int levels = reached->level - entry->level;
    // The level reached is not completed yet, so its reward waits: going from 1 to 3 queues 1 and
    // 2. An unknown level of -1 starts at 0, as no reward exists below that.
    for (int level = std::max(entry->level, 0); level < reached->level; ++level) {
        if (a_config.Get(a_achId, level, false))
            entry->AddUnclaimedReward(level);
        else
            entry->SetAsideReward(level);
    }
    // Comes after the loop, which starts from the old level, and before the event, whose listeners
    // expect the new level and range.
    entry->TakeLevel(*reached);
    EventOnAchievementLevelUp.Raise(entry, levels);
    return entry;
}

std::optional<Item> UserAchievementsData::ClaimReward(const AchievementsConfig& a_config, std::string_view a_achId) {
    const AchievementPtr entry = Get(a_achId);
    return entry ? entry->ClaimReward(a_config) : std::nullopt;
}

int UserAchievementsData::GetUnclaimedRewardsAmount() const {
    int total = 0;
    for (const auto& [id, entry] : dataTable) total += entry->GetUnclaimedRewardsAmount();
    return total;
}

void UserAchievementsData::ReadJson(JsonNode a_node) {
    ReadFields(a_node, *this, {.read = [&](std::string_view a_field, JsonNode a_value) {
                   if (a_field != "dataTable") return false;
                   if (!a_value.IsNull())
                       TolerateRead(a_value, "the record holds no achievement", [&] { ReadTable(a_value); });
                   return true;
               }});
}

void UserAchievementsData::ReadTable(JsonNode a_table) {
    for (const auto& [id, node] : a_table.Members()) {
        // Each entry has its own guard, so one that fails is dropped without taking the rest of
        // the table along.
        TolerateRead(node, "the achievement was dropped", [&] {
            if (!IsPlainName(id)) node.Fail("the id is not a plain name");
            if (!node.IsObject()) node.Fail("expected an achievement");
            auto entry = std::make_shared<AchievementData>(node.As<AchievementData>());
            // The key says what the entry is. An id that did not read was told already.
            if (entry->id != id && (!entry->id.empty() || !entry->unknownFields.IsMended())) {
                // An empty id is told here only if nothing in the entry was mended before;
                // otherwise the same trouble would be reported twice.
                node.Repaired(
                    fmt::format("{}: the id {:.60?} is not the key, so it becomes the key", node.Where(), entry->id));
                entry->unknownFields.SetMended();
            }
            entry->id = id;
            dataTable[std::string(id)] = std::move(entry);
            // Reached only by entries that read, so a dropped id leaves no place in the order.
            m_savedOrder.emplace_back(id);
        });
    }
}

void UserAchievementsData::WriteJson(JsonWriter& a_writer) const {
    // Whatever is set aside goes back in its saved place, through the same path as the rest.
    std::vector<std::string> live;
    std::vector<std::string> setAside;
    // Points into the two stores, which must not change while this map is in use.
    StringMap<const AchievementPtr*> entries;
    for (const auto& [id, entry] : dataTable) entries[live.emplace_back(id)] = &entry;
    for (const AchievementPtr& entry : m_setAside) entries[setAside.emplace_back(entry->id)] = &entry;
    OrderedMap<std::string, AchievementPtr> table;
    for (const std::string& id : Persistence::InSavedOrder(std::move(live), setAside, m_savedOrder))
        table[id] = *entries.at(id);

    a_writer.BeginObject();
    WriteFields(a_writer, *this, {.write = [&](std::string_view a_field, JsonWriter& o_writer) {
                    if (a_field != "dataTable") return false;
                    o_writer.Member(a_field, table);
                    return true;
                }});
    a_writer.EndObject();
}

} // namespace Corvel
