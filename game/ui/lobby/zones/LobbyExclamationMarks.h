#pragma once

#include "game/ui/lobby/UILobby.h"

namespace Qelvar {

/// The mark over a zone that has something for the player. Content leaves it active: it decides at the lobby's start,
/// and goes on listening while it is hidden.
class LobbyExclamationMarkBase : public Component {
protected:
    using ELobbyPanels = UILobby::ELobbyPanels;

    virtual void OnLobbyPanelToggleEvent(ELobbyPanels /*a_paneltype*/, bool /*a_on*/) {}
    virtual bool CheckExclamationRequirements() const { return false; }

    void Recheck() const { GetObject().SetActive(CheckExclamationRequirements()); }

private:
    void OnStart() override;
    void BeginPlay();

    AUTHORED_FIELDS(LobbyExclamationMarkBase, Component)
};

/// Shows while an achievement's reward waits to be claimed.
class LobbyExclamationMark_Honors final : public LobbyExclamationMarkBase {
    void OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool a_on) override;
    bool CheckExclamationRequirements() const override;

    AUTHORED_FIELDS(LobbyExclamationMark_Honors, LobbyExclamationMarkBase)
};

/// Shows at every visit until the shop has been opened.
class LobbyExclamationMark_Shop final : public LobbyExclamationMarkBase {
    void OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool a_on) override;
    bool CheckExclamationRequirements() const override { return true; }

    AUTHORED_FIELDS(LobbyExclamationMark_Shop, LobbyExclamationMarkBase)
};

/// Shows while a gun can be upgraded, until a unit has been looked at.
class LobbyExclamationMark_Squad final : public LobbyExclamationMarkBase {
    void OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool a_on) override;
    bool CheckExclamationRequirements() const override;

    AUTHORED_FIELDS(LobbyExclamationMark_Squad, LobbyExclamationMarkBase)
};

} // namespace Qelvar
