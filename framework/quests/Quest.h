#pragma once

#include "framework/quests/QuestState.h"

namespace Corvel {

class Quest;
using QuestPtr = std::shared_ptr<Quest>;

/// A running quest, which turns item changes into progress. Always held by a `QuestPtr`.
class Quest : public std::enable_shared_from_this<Quest> {
public:
    /// The quest, the progress entry that changed, and what was counted.
    Event<const QuestPtr&, const Item&, int> e_onQuestProgressUpdate;
    Event<const QuestPtr&> e_onQuestComplete;

    QuestData data;
    QuestState state;

    Quest() = default;
    Quest(QuestData a_data, QuestState a_state) : data(std::move(a_data)), state(std::move(a_state)) {}
    /// Listeners stay with the original.
    Quest(const Quest& a_other) : Quest(a_other.data, a_other.state) {}

    const std::string& Id() const { return data.id; }
    /// The id of the item that started the quest.
    std::string IdWithoutPrefix() const;
    bool Completed() const { return state.IsComplete(); }
    bool operator==(const Quest& a_other) const { return Id() == a_other.Id(); }

    /// `a_current` is a store's entry after the change.
    void ItemChange(const Item& a_current, int a_delta);
    void UpdateProgress(const Item& a_item, int a_delta);
    void SetProgress(const Item& a_item);

private:
    void Report(const Item* a_entry, int a_counted);
};

namespace QuestsStatics {

/// Resumes from the saved state of that id when there is one. Null without data.
QuestPtr CreateQuest(const std::shared_ptr<QuestData>& a_data, const QuestsSaveData* a_saveData);

} // namespace QuestsStatics

} // namespace Corvel
