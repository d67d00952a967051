/*
 * Checks what an event does when its listeners change while it is being raised. Listeners
 * subscribe themselves when constructed, and the tests then add, remove or destroy listeners, or
 * the event itself, from outside or from within a call.
 */
#include "tests/support/Listener.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Platform;

TEST(Events, AChangeDuringARaiseCountsFromTheNextRaise) {
    Event<int> event;
    std::string calls;
    std::optional<Listener<int>> removed;
    std::optional<Listener<int>> added;
    // The outer call removes b, adds c and raises again. The inner raise sees both changes and
    // gives "ac", while the outer one goes on with its old list and still calls b: "a" + "ac" +
    // "b".
    const Listener<int> first(event, [&](int a_depth) {
        calls += 'a';
        if (a_depth != 0) return;
        event.Remove(&*removed, &Listener<int>::OnRaise);
        added.emplace(event, [&](int) { calls += 'c'; });
        event.Raise(1);
    });
    removed.emplace(event, [&](int) { calls += 'b'; });

    event.Raise(0);
    EXPECT_EQ(calls, "aacb");
    event.Raise(1);
    EXPECT_EQ(calls, "aacbac");
}

TEST(Events, HoldAListenerOnceAndForgetOneThatIsGone) {
    // The count covers all events, so it is compared with its earlier value and not with zero.
    const int before = EventBase::LiveListenerCount();
    Event<> event;
    auto listener = std::make_unique<Listener<>>(event);
    // The constructor has already added this same listener and method, so the second Add must not
    // lead to a second call.
    event.Add(listener.get(), &Listener<>::OnRaise);
    event.Raise();
    EXPECT_EQ(listener->Count(), 1);

    listener.reset();
    event.Raise();
    EXPECT_EQ(EventBase::LiveListenerCount(), before);
}

TEST(Events, AListenerMayDestroyTheEventItself) {
    auto event = std::make_unique<Event<>>();
    // The raise must stop without touching the destroyed event, and second must also cope with
    // outliving it.
    const Listener first(*event, [&] { event.reset(); });
    const Listener second(*event);
    event->Raise();
    EXPECT_EQ(second.Count(), 0);
}

} // namespace
} // namespace Tests
