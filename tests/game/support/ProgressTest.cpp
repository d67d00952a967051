/*
 * Replaces the clock and the levels in its constructor, before anything launches, so that the game
 * boots with both.
 */
#include "tests/game/support/ProgressTest.h"

#include "platform/core/Clock.h"

#include <fmt/ranges.h>

namespace Tests {

using namespace Qelvar;

ProgressTest::ProgressTest() {
    Clock::UseFake(DateTime::FromParts(2030, 5, 10, 10)->AsUtc(), 120);
    constexpr std::string_view Level = R"({{ "index": {}, "duration": 100, "boses": [{}], "items": ["ROOM:R_FIELD:1"],
        "badges": ["BADGE:LEVEL_COMPLETE:100:3", "BADGE:KILLS_TOTAL:20:3"] }})";
    std::vector<std::string> levels(5);
    // Level 0 gets ["BOSS_DUMMY"] and the other four an empty list. The doubled braces in the
    // template are literal ones for fmt.
    for (int i = 0; i < std::ssize(levels); ++i) levels[i] = fmt::format(Level, i, i == 0 ? R"("BOSS_DUMMY")" : "");
    WriteContent("config/levels.json", fmt::format(R"({{ "data": [{}] }})", fmt::join(levels, ",")));
}

ProgressTest::~ProgressTest() {
    // The fake clock is global and would otherwise leak into the next test.
    Clock::UseReal();
}

void ProgressTest::StandInLobby() {
    EnterLobby();
    RunFor(1);
}

void ProgressTest::TapOn(const Component& a_target) {
    const Vec2 centre = Widget::Of(a_target.GetObject()).ScreenRect().Center();
    Down(centre);
    Up(centre);
}

} // namespace Tests
