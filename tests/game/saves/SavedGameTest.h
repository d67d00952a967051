#pragma once

#include "game/flow/level/ActionGameMode.h"
#include "game/flow/modes/GameMode.h"
#include "platform/core/Json.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bot/Bot.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Qelvar;
using namespace Qelvar::Drive;

/// Saved records by key, as JSON.
using Records = std::map<std::string, std::string>;

/// The whole game on a data folder that the test fills first. A step that cannot be taken stops the test.
class SavedGameTest : public testing::Test {
protected:
    /// The record of a store that holds these items, each "TYPE:ID:AMOUNT[:MAX]".
    static std::string StoreOf(std::initializer_list<std::string_view> a_items) {
        ItemStore store;
        for (const std::string_view item : a_items) store.Add(Item::Parse(item).value());
        return ToJson(store);
    }

    /// The game reads records that are not scrambled too.
    void Launch(const Records& a_records) { LaunchOnFile(ToJson(a_records)); }

    void LaunchOnFile(std::string_view a_preferences) {
        m_folder.Write("preferences.json", a_preferences);
        m_session.emplace(SessionOptions{.launch = {.dataDir = m_folder.Path()}, .fps = 20});
        m_bot.emplace(*m_session, m_hands.emplace(*m_session));
    }

    void Until(std::string_view a_what, const std::function<bool()>& a_condition) {
        if (!m_session->Until(a_condition, 20)) throw std::runtime_error(fmt::format("Waited in vain for {}", a_what));
    }

    void UntilStarted(GameMode::EType a_mode) {
        Until(a_mode == GameMode::EType::LOBBY ? "the lobby" : "a level",
              [&] { return GameMode::Initialized() && GameMode::Is(a_mode); });
    }

    /// Waits for the lobby and waves away whatever greets the player there.
    void ArriveInLobby() {
        UntilStarted(GameMode::EType::LOBBY);
        do m_session->Wait(1.5F);
        while (m_bot->Tap("NewUnit/Ok") || m_bot->Tap("NewItems/Ok") || m_bot->Tap("RateNo"));
    }

    /// Returns in the frame of the click.
    void Tap(std::string_view a_name) {
        m_session->Wait(0.5F);
        Until(a_name, [&] { return std::ranges::any_of(Sight::FindAll(a_name), Sight::IsInReach); });
        const std::vector<VisibleWidget> found = Sight::FindAll(a_name);
        m_hands->Tap(std::ranges::find_if(found, Sight::IsInReach)->rect.Center());
    }

    /// Walks to the zone of "Shop", "Honors" or "Map".
    void Visit(const std::string& a_page) {
        m_bot->WalkTo(Sight::FindInWorld(a_page + "Zone"), 0.5F);
        Until(a_page, [&] { return Sight::IsVisible(a_page); });
    }

    /// Fights a little, and is back in the lobby, where everything has been written.
    void PlayALevel() {
        ArriveInLobby();
        Visit("Map");
        if (!Sight::IsVisible("Go")) Tap("PrevLevel");
        Tap("Go");
        UntilStarted(GameMode::EType::ACTION);
        EXPECT_TRUE(m_bot->PlayUntil([] { return GameMode::I().Store->Has("STATS", "FRAG", 1); }, 60));
        ActionGameMode::Current()->GameOver();
        m_session->Wait(4);
        Tap("Next");
        ArriveInLobby();
    }

    Log::Capture m_log;
    TempDir m_folder;
    std::optional<Session> m_session;
    std::optional<Hands> m_hands;
    std::optional<Bot> m_bot;
};

} // namespace Tests
