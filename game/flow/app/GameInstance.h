#pragma once

#include "framework/core/AManager.h"
#include "framework/items/ItemStore.h"
#include "game/combat/squad/SquadData.h"
#include "game/flow/equipment/EquipmentData.h"

#include <functional>

namespace Corvel {
class Achievements;
} // namespace Corvel

namespace Qelvar {

class LoadingRoutine;
class Subject;

/// The application's root. It starts the game, changes scenes, and is everybody's way to the player's saved data, to
/// advertisements and to haptics.
class GameInstance final : public AManager<GameInstance> {
public:
    /// Told whether the advertisement was watched to its end.
    using AdCallback = std::function<void(bool)>;

    bool hapticEnable = true;

    /// Sets up the language, then goes on with the loading bar.
    void BeginPlay();

    /// Fades out and loads. Ignored while another load is under way.
    static void LoadScene(std::string_view a_sceneName);
    static bool IsLoadingScene();

    /// The player's items. Null only while there is neither a record nor a configuration to start from.
    static ItemStorePtr Store();
    static ItemStorePtr GetStore() { return Store(); }
    /// What was gained in levels and has not been shown in the lobby yet.
    static ItemStorePtr NewItemsForUIProcessing();
    /// The live composition. Whatever its units wear has an entry in the player's store.
    static SquadDataPtr SquadData();
    /// The unit that has just joined, until the lobby has shown it.
    static Ref<Subject>& NewSquadSubject();
    static void Save();

    static int SelectedLevelIndex();
    static void SetSelectedLevelIndex(int a_index);
    static int MaxAvailableLevelIndex();
    static int MaxLevelIndex();

    static void AddItem(const Item& a_item);
    /// An entry that reaches zero stays.
    static bool RemoveItem(const Item& a_item);
    /// The live entry, or null.
    static ItemPtr GetItem(std::string_view a_type, std::string_view a_id);
    static const ItemStore::ItemsById* GetItems(std::string_view a_type);
    static bool HasItem(std::string_view a_type, std::string_view a_id, int a_amount);
    /// True without an item: what has no price is affordable.
    static bool HasItem(const std::optional<Item>& a_item);
    /// Copies. The amount counts the spare pieces, so an entry at 0 is one that is worn.
    static std::vector<Item> GetEquipment(EquipmentData::EType a_type, bool a_includeEquipped);

    /// False when nothing is shown, and then there is no callback. Nor is there one to a caller that is gone.
    static bool ShowADInterPlease(Ref<Tracked> a_caller, AdCallback a_callback, std::string_view a_placement);
    static bool ShowADRewardPlease(Ref<Tracked> a_caller, AdCallback a_callback, std::string_view a_placement);
    static void HapticPlay();

    /// Loads the configuration unless it is there. Gives nothing when the game can be played with it; otherwise
    /// why not, in one line for the player, which the caller stops the run with.
    static Task<std::optional<std::string>> LoadConfigs();

private:
    /// A hint that the local advertising shows: a text id and a sprite's address.
    struct Tip {
        std::string sid;
        std::string picture;

        RECORD_FIELDS(Tip, sid, picture)
    };

    bool DontDOnLoad() const override { return true; }
    void OnDestroyRoutine() override;
    void OnStart() override;

    Task<> StartUp();
    void StartLoadingBar();
    void OnLoadingComplete(LoadingRoutine* a_routine);
    void GiveAdvertisingItsTexts() const;
    void InitNotifications() const;
    void EndPlay();

    Ref<Achievements> m_achievements;
    std::string m_tipTitle;
    std::vector<Tip> m_tips;

    AUTHORED_FIELDS(GameInstance, AManager<GameInstance>, m_tipTitle, m_tips)
};

} // namespace Qelvar
