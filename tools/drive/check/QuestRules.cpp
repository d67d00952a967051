/*
 * Checks that quests lead on to quests that exist and that each quest played at a point has its
 * zone, its bubble and a place in the level's rooms. Quests form a graph whose edges are the
 * TYPE_QUEST items in claimReward; Next follows one step of it, and both Repeats and the level
 * rule walk it with a stack and a set of visited quests. One rule looks at every quest by itself,
 * the other starts from the quest that a level hands out. Quests are told apart by their address
 * in the QuestsConfig, which must not change during a walk.
 */
#include "framework/quests/QuestsConfig.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/quests/ActionGameQuestPoint.h"
#include "game/flow/rooms/ActionGameQuestPoints.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

#include <set>

namespace Qelvar::Drive::Check {

namespace {

// The payloads that stand for a place in a room. Both rules use this list to decide whether a
// quest needs a zone or a point, so a new kind of point has to be added here to be checked.
constexpr std::array PointKinds{Constants::Quest::RESCUE_POINT, Constants::Quest::RESCUE_ESCAPE_POINT,
                                Constants::Quest::BOMB_POINT, Constants::Quest::COLLECT_POINT};

// Gives a pointer into a_quests, or null for an unknown id. Should two quests share an id, the
// first one is found.
const QuestData* Find(const QuestsConfig& a_quests, std::string_view a_id) {
    const auto found = std::ranges::find(a_quests.quests, a_id, &QuestData::id);
    return found == a_quests.quests.end() ? nullptr : &*found;
}

/// The quests that claiming this one starts.
std::vector<const QuestData*> Next(const QuestsConfig& a_quests, const QuestData& a_quest) {
    std::vector<const QuestData*> next;
    // A reward that names an unknown quest is left out of the result; QuestsNameWhatExists is the
    // rule that logs it.
    for (const Item& item : a_quest.claimReward)
        if (item.type == Constants::Item::TYPE_QUEST)
            if (const QuestData* found = Find(a_quests, item.TypeIDPair())) next.push_back(found);
    return next;
}

/// Whether claiming leads back to the quest, so that it comes again.
bool Repeats(const QuestsConfig& a_quests, const QuestData& a_quest) {
    // The starting quest is not put in seen, as meeting it again is the answer looked for. The set
    // ends walks through loops that leave it out: with A to B, B to C and C to B, the walk from A
    // visits B and C, drops the second B and returns false, while from B it returns true.
    std::set<const QuestData*> seen;
    std::vector<const QuestData*> open = Next(a_quests, a_quest);
    while (!open.empty()) {
        const QuestData* quest = open.back();
        open.pop_back();
        if (quest == &a_quest) return true;
        if (!seen.insert(quest).second) continue;
        std::ranges::copy(Next(a_quests, *quest), std::back_inserter(open));
    }
    return false;
}

/// The quest points that the level's rooms offer, by name.
std::set<std::string> QuestPointsOf(const ActionLevelData& a_level) {
    std::set<std::string> names;
    for (const Item& item : a_level.items) {
        const std::string address = Constants::Path::Prefab(Constants::Path::ROOMS_DIR, item.id);
        if (item.type != Constants::Item::TYPE_ROOM || !Assets::Has<Template>(address)) continue;
        const Asset<Template> room = Assets::Get<Template>(address);
        // Only the first ActionGameQuestPoints of a room is used, and only its direct children
        // count as points. Names from all rooms merge into one set.
        const auto* points = room ? room->Root().GetComponentInChildren<ActionGameQuestPoints>(ESearch::All) : nullptr;
        if (points)
            for (const Object* point : points->GetObject().Children()) names.insert(point->Name());
    }
    return names;
}

} // namespace

void QuestsNameWhatExists(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    const QuestsConfig& quests = *a_content.Configs()->quests;
    for (const QuestData& quest : quests.quests) {
        const std::string where = fmt::format("quest {}", quest.id);
        // Done for every quest, before the filter below, since a quest without a zone can also
        // start the next one.
        for (const Item& item : quest.claimReward)
            if (item.type == Constants::Item::TYPE_QUEST && !Find(quests, item.TypeIDPair()))
                Log::Error("{}: its reward {} starts the quest {}, which does not exist", where, item.ToString(),
                           item.TypeIDPair());
        // A quest of another kind is finished here and needs no zone, bubble or particular aim.
        if (std::ranges::find(PointKinds, quest.payload) == PointKinds.end()) continue;
        const std::string zone = Constants::Path::Prefab(Constants::Path::ACTION_QUEST_POINT_FOLDER, quest.payload);
        if (!Assets::Has<Template>(zone)) {
            Log::Error("{}: its zone \"{}\" does not exist", where, zone);
        } else if (const Asset<Template> found = Assets::Get<Template>(zone)) {
            // The component is looked for on the zone's root, and the item it adds must be among
            // the quest's requirements, or being at the zone would not advance the quest.
            const auto* point = found->Root().GetComponent<ActionGameQuestPoint>();
            if (!point)
                Log::Error("{}: its zone has no ActionGameQuestPoint", where);
            else if (!ExtensionMethods::GetFirstWithTypeUID(quest.requirements, point->AddItem()))
                Log::Error("{}: its zone adds {}, which the quest does not count", where, point->AddItem().ToString());
        }
        const std::string bubble =
            Constants::Path::Prefab(Constants::Path::VFX_FOLDER, "VFX_QUEST_BUBBLE_" + quest.payload);
        if (!Assets::Has<Template>(bubble)) Log::Error("{}: its bubble \"{}\" does not exist", where, bubble);
        if (Repeats(quests, quest) && quest.aim != QuestData::EQuestAim::DELTA_PLUS)
            Log::Error("{}: it comes again, so it must count DELTA_PLUS", where);
    }

    // A captive wears one of the bodies that the code picks from, which the equipment must have.
    const auto rescues = [](const QuestData& a_quest) { return a_quest.payload == Constants::Quest::RESCUE_POINT; };
    // Without a single rescue quest the candidate bodies are not needed, so their absence is no
    // error.
    if (std::ranges::none_of(quests.quests, rescues)) return;
    for (const std::string_view body : Constants::Quest::RESCUE_CANDIDATES)
        if (!a_content.Configs()->equipment->Get(EquipmentData::EType::BODY, body, false))
            Log::Error("the rescue: its captive may wear {}, which is no equipment of type BODY", body);
}

// Takes the quest that a level starts, checks that it can be played and shown, and then follows
// its rewards to make sure that every quest at a point finds that point in this level's rooms.
void EachLevelStartsOnePointQuest(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    const std::vector<ActionLevelData>& levels = a_content.Configs()->levels->data;
    // The last level is left out. Writing i + 1 < size() rather than i < size() - 1 also keeps an
    // empty list from wrapping round to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        std::vector<const QuestData*> started;
        for (const Item& item : levels[i].items)
            if (item.type == Constants::Item::TYPE_QUEST)
                if (const QuestData* quest = Find(*a_content.Configs()->quests, item.TypeIDPair()))
                    started.push_back(quest);
        const std::string where = fmt::format("level {}", levels[i].index);
        if (started.size() != 1) {
            Log::Error("{}: it starts {} quests in place of one; the rest follow by claimReward", where,
                       started.size());
            // The checks below read started.front(), which needs the list to hold a quest.
            continue;
        }
        if (std::ranges::find(PointKinds, started.front()->payload) == PointKinds.end())
            Log::Error("{}: its first quest {} has no zone", where, started.front()->id);
        if (started.front()->priority < 0)
            Log::Error("{}: its first quest {} has a priority below 0, so it is never shown", where,
                       started.front()->id);
        // Every quest of the chain puts its zone on a point of that name in one of the level's rooms.
        const std::set<std::string> points = QuestPointsOf(levels[i]);
        std::set<const QuestData*> chain;
        // Starts from the level's one quest. The set keeps a chain that loops back from running
        // for ever, and has each quest logged at most once per level.
        for (std::vector<const QuestData*> open = started; !open.empty();) {
            const QuestData* quest = open.back();
            open.pop_back();
            if (!chain.insert(quest).second) continue;
            std::ranges::copy(Next(*a_content.Configs()->quests, *quest), std::back_inserter(open));
            if (std::ranges::find(PointKinds, quest->payload) != PointKinds.end() && !points.contains(quest->payload))
                Log::Error("{}: no room has a quest point {} for the quest {}", where, quest->payload, quest->id);
        }
    }
}

} // namespace Qelvar::Drive::Check
