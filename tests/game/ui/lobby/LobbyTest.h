#pragma once

#include "game/ui/lobby/UILobby.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/game/support/GameTest.h"

namespace Tests {

/// The camp with its real screens.
class LobbyTest : public GameTest {
protected:
    using EPanel = Qelvar::UILobby::ELobbyPanels;

    /// Gives the items to the player, and goes on until the fade has gone and presses get through.
    void Arrive(std::initializer_list<std::string_view> a_items = {}) {
        Launch();
        for (const std::string_view item : a_items) Give(item);
        EnterLobby();
        RunFor(1);
    }

    static Corvel::Item ItemOf(std::string_view a_text) { return Corvel::Item::Parse(a_text).value_or(Corvel::Item()); }
    static void Give(std::string_view a_item) { Qelvar::GameInstance::Store()->Add(ItemOf(a_item)); }
    static int Coins() { return Owned("CURRENCY", "SOFT"); }

    void Open(EPanel a_panel, Qelvar::Subject* a_unit = nullptr) {
        Qelvar::UILobby::ToggleUIPanel(a_panel, true, a_unit);
        RunFor(0.5F);
    }

    /// Taps, and lets whatever that opens come to rest.
    void Press(std::string_view a_tail) {
        Tap(a_tail);
        RunFor(0.5F);
    }

    static bool IsShown(std::string_view a_tail) { return Named(a_tail).IsActive(); }

    /// The texts of the active labels at and below an object.
    static std::vector<std::string> Texts(const Platform::Object& a_root) {
        std::vector<std::string> texts;
        for (const auto* label : a_root.GetComponentsInChildren<Platform::Label>()) texts.push_back(label->Text());
        return texts;
    }
    static std::vector<std::string> Texts(std::string_view a_tail) { return Texts(Named(a_tail)); }
};

} // namespace Tests
