#include "platform/core/EngineState.h"

#include <vector>

namespace Platform::Detail {

namespace {

struct KeptState {
    std::shared_ptr<void> state;
    void (*forget)();
};

/// States made with no engine running, as in a plain unit test, still end in order when the process does.
struct KeptStates {
    ~KeptStates() { Reset(); }

    void Reset() {
        while (!list.empty()) {
            KeptState newest = std::move(list.back());
            list.pop_back();
            newest.state.reset();
            newest.forget();
        }
    }

    std::vector<KeptState> list;
};

KeptStates& Kept() {
    static KeptStates kept;
    return kept;
}

} // namespace

void KeepEngineState(std::shared_ptr<void> a_state, void (*a_forget)()) {
    Kept().list.push_back({std::move(a_state), a_forget});
}

void ResetEngineState() {
    Kept().Reset();
}

} // namespace Platform::Detail
