/*
 * Drives the frame loop one turn at a time and checks when it steps, when it draws, when it saves
 * and when it ends. Events are pushed into SDL's queue, and a turn reports how many frames were
 * stepped and drawn. The preferences are read back from disk, often before the next turn, because
 * a system that suspends or ends the game may not grant another one.
 */
#include "platform/host/FrameLoop.h"

#include "platform/core/Preferences.h"
#include "platform/host/Device.h"
#include "platform/host/EventTranslator.h"
#include "platform/host/Window.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

#include <fstream>
#include <thread>

namespace Tests {
namespace {

using namespace Platform;

/// The game's loop on an offscreen window, a turn at a time. Events go into SDL's queue the way the system sends them.
class FrameLoopTest : public EngineTest, public Tracked {
protected:
    FrameLoopTest() {
        std::string problem;
        m_window = Window::Open({.size = glm::ivec2(90, 160), .offscreen = true}, problem);
        // No test can run without a window, and throwing here fails the test with the reason.
        if (!m_window) throw std::runtime_error(problem);
        m_loop = std::make_unique<FrameLoop>(TheEngine(), *m_window);
        Engine::Phase(EPhase::Update).Add(this, &FrameLoopTest::CountFrame);
        // The first turn is taken here, so the tests begin with a loop that is already running.
        Turn();
    }

    ~FrameLoopTest() override {
        // The loop was built on a reference to the window, so it has to go first.
        m_loop.reset();
        m_window.reset();
    }

    // SDL calls its event watches inside SDL_PushEvent, on the thread that pushes. An event can
    // therefore have its effect before the next Turn takes it from the queue.
    static void Push(Uint32 a_type) {
        SDL_Event event{.type = a_type};
        SDL_PushEvent(&event);
    }

    /// A change of the window wakes a loop that waits, and is drawn even without the focus.
    static void ChangeWindow() {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
        SDL_PushEvent(&event);
    }

    /// Gives the number of frames stepped and drawn.
    std::pair<int, int> Turn() {
        const std::pair before{m_frames, m_loop->FramesDrawn()};
        m_running = m_loop->Turn();
        return {m_frames - before.first, m_loop->FramesDrawn() - before.second};
    }

    // Reads the file and not the live values, so it shows what has really been committed.
    std::string Stored() const {
        std::ifstream file(DataDir() / "preferences.json");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void CountFrame() { ++m_frames; }

    static constexpr std::pair<int, int> StandsStill{0, 0};
    static constexpr std::pair<int, int> Plays{1, 1};

    std::unique_ptr<Window> m_window;
    std::unique_ptr<FrameLoop> m_loop;
    int m_frames = 0;
    // The last answer of Turn; false means that the loop wants to end.
    bool m_running = true;
};

TEST_F(FrameLoopTest, AGameThatStopsEndsTheLoopWithItsReasonAndWritesNothingMore) {
    Preferences::SetInt("level", 1);
    EXPECT_EQ(Turn(), Plays);
    // Set after the last turn and before the stop, so it must never reach the disk: the file still
    // says 1 at the end.
    Preferences::SetInt("level", 2);
    Device::Stop("The game cannot start");
    // The first reason stands and later ones are ignored.
    Device::Stop("Nor can it go on");
    EXPECT_EQ(Turn(), StandsStill);
    EXPECT_FALSE(m_running);
    // Has to return at once after a stop; otherwise the test would hang here.
    m_loop->Run();
    EXPECT_THAT(Errors(), ElementsAre("The game cannot start"));
    EXPECT_EQ(Device::StopReason(), "The game cannot start");
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 1\n"));
}

TEST_F(FrameLoopTest, GoingToTheBackgroundCommitsAtOnceAndStandsStillUntilTheReturn) {
    // Either event must be enough by itself, so each gets a round of its own.
    for (const Uint32 leaving : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}) {
        SCOPED_TRACE(leaving);
        // The number of the event serves as the value. It differs in each round, so a file left by
        // the first cannot satisfy the second.
        Preferences::SetInt("level", static_cast<int>(leaving));
        Push(leaving);
        EXPECT_THAT(Stored(), HasSubstr(fmt::format("\"level\": {}\n", leaving)));
        EXPECT_FALSE(Engine::HasFocus());
        EXPECT_EQ(Turn(), StandsStill);
        ChangeWindow();
        EXPECT_EQ(Turn(), StandsStill) << "a window change in the background";

        Push(SDL_APP_WILLENTERFOREGROUND);
        // The announcement of the return is not enough; play resumes with the event that confirms
        // it.
        EXPECT_EQ(Turn(), StandsStill);
        Push(SDL_APP_DIDENTERFOREGROUND);
        EXPECT_TRUE(Engine::HasFocus());
        EXPECT_EQ(Turn(), Plays);
        EXPECT_EQ(Turn(), Plays);
    }
}

TEST_F(FrameLoopTest, WithoutTheFocusButNotInTheBackgroundAChangedWindowIsDrawn) {
    SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&lost);
    Turn();
    EXPECT_FALSE(Engine::HasFocus());
    ChangeWindow();
    // Drawn once but not stepped: the picture is renewed while the game stands still.
    EXPECT_EQ(Turn(), std::pair(0, 1));

    // No event announces the return to the foreground here, so gaining the focus alone has to end
    // the background state.
    Push(SDL_APP_DIDENTERBACKGROUND);
    SDL_Event gained{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}};
    SDL_PushEvent(&gained);
    EXPECT_EQ(Turn(), Plays) << "a window that takes the keyboard is in the foreground";
}

TEST_F(FrameLoopTest, LowMemoryCommitsAtOnceAndPlayGoesOn) {
    Preferences::SetInt("level", 4);
    Push(SDL_APP_LOWMEMORY);
    // Checked before any turn is taken, so the commit must have happened during the push.
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 4\n"));
    EXPECT_TRUE(Engine::HasFocus());
    EXPECT_EQ(Turn(), Plays);
}

TEST_F(FrameLoopTest, BeingEndedCommitsAtOnceAndQuits) {
    Preferences::SetInt("level", 5);
    Push(SDL_APP_TERMINATING);
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 5\n"));
    EXPECT_EQ(Turn(), StandsStill);
    EXPECT_FALSE(m_running);
}

TEST_F(FrameLoopTest, NewsFromAnotherThreadWaitsForTheGamesOwnTurn) {
    Preferences::SetInt("level", 6);
    // Joining first makes sure that the event is in the queue before the file is checked.
    std::thread([] { Push(SDL_APP_TERMINATING); }).join();
    EXPECT_THAT(Stored(), testing::Not(HasSubstr("\"level\": 6\n"))) << "the game's thread was not asked";
    // This turn finds the event, commits on the game's own thread and quits without stepping a
    // frame.
    EXPECT_EQ(Turn(), StandsStill);
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 6\n"));
    EXPECT_FALSE(m_running);
}

} // namespace
} // namespace Tests
