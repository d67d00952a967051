#pragma once

#include "game/flow/modes/GameMode.h"

namespace Qelvar {

class UILobby;

/// The camp between levels.
class LobbyGameMode final : public GameMode {
public:
    Event<> e_onGameStart;
    /// Carries a copy of the upgraded item.
    Event<const Item&> e_onEquipmentUpgrade;

    /// Null in any other scene.
    static LobbyGameMode* Current() { return Exist() ? I().As<LobbyGameMode>() : nullptr; }

    EType GMType() const override { return EType::LOBBY; }

    static bool CanUpgradeItem(const Item& a_item);
    /// Raises the level of the player's entry for the item, and charges for it unless it is free. The caller saves.
    bool UpgradeEquipment(const Item& a_item, bool a_forFree, ItemPtr& o_newItem);

    /// Leaves for the selected level, once however often it is asked.
    void GoAction();
    bool IsDeparting() const { return m_departing; }

private:
    void InitGameModeStore() override;
    void PostBeginPlay() override;
    void PreEndPlay() override;

    void RateUsRoutine();
    Task<> GoActionTask();

    Ref<UILobby> m_ui;
    bool m_departing = false;

    AUTHORED_FIELDS(LobbyGameMode, GameMode, m_ui)
};

} // namespace Qelvar
