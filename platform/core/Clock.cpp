/*
 * Tells the time from the system clock, or from a fake reading that advances with the engine's
 * real time. The fake is a global and outlives the engine; FakeDriver belongs to the engine's
 * state and adds the time passed since it last counted, on each UtcNow and once more when
 * destroyed.
 */
#include "platform/core/Clock.h"

#include "platform/core/EngineState.h"
#include "platform/core/Time.h"

#include <chrono>
#include <ctime>

namespace Platform::Clock {
namespace {

struct Fake {
    DateTime utc;
    int localOffsetMinutes = 0;
};

constinit std::optional<Fake> g_fake;

/// Hands the engine's real time on to the fake clock, whenever that is read and when the engine ends.
class FakeDriver {
public:
    ~FakeDriver() { CatchUp(); }

    void CatchUp() {
        if (g_fake) g_fake->utc = g_fake->utc.AddSeconds(m_time.realNow - m_counted);
        // Moves on even without a fake, so that time already passed is not added to a later one.
        m_counted = m_time.realNow;
    }

private:
    const Time::State& m_time = EngineState<Time::State>();
    double m_counted = 0;
};

double LocalOffsetSeconds(DateTime a_utc) {
    if (g_fake) return g_fake->localOffsetMinutes * 60.0;
    const auto seconds = static_cast<std::time_t>(a_utc.UnixSeconds());
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included; a failed conversion
    // counts as UTC.
    return localtime_r(&seconds, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

} // namespace

DateTime UtcNow() {
    if (g_fake) {
        EngineState<FakeDriver>().CatchUp();
        return g_fake->utc;
    }
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime Today() {
    return Now().Date();
}

DateTime ToLocal(DateTime a_utc) {
    return a_utc.AddSeconds(LocalOffsetSeconds(a_utc)).AsLocal();
}

void UseFake(DateTime a_utcNow, int a_localOffsetMinutes) {
    // Counts the engine's time so far before the new reading is set; otherwise a fake set 90
    // seconds into a run would at once read 90 seconds late.
    EngineState<FakeDriver>().CatchUp();
    g_fake = Fake{a_utcNow.AsUtc(), a_localOffsetMinutes};
}

void Advance(double a_seconds) {
    if (g_fake) g_fake->utc = g_fake->utc.AddSeconds(a_seconds);
}

void UseReal() {
    g_fake.reset();
}

} // namespace Platform::Clock
