#pragma once

#include "tools/drive/Session.h"
#include "tools/drive/sweep/Holdings.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Qelvar::Drive {

/// How one try went, as its process left it.
struct Outcome {
    enum class EEnd { Reported, Crashed, Hung };

    EEnd end = EEnd::Reported;
    /// The signal or exit code of a crash, with what it said last.
    std::string crash;
    /// Why the try could not be made, as the report says: the game did not start, or stopped.
    std::string failure;
    std::optional<Holdings> first;
    std::optional<Holdings> second;
    /// The warnings and errors of each launch, the short level counting with the first.
    std::vector<std::string> firstLines;
    std::vector<std::string> secondLines;
    /// The names in the data folder afterwards.
    std::vector<std::string> files;
    /// The save's member that was changed, as the game left it; nothing when it is gone.
    std::optional<std::string> memberText;
    /// The save as the game left it, when it is a file.
    std::string save;
};

/// A try to run: a data folder made ready, and whether a short level is played.
struct Try {
    std::filesystem::path folder;
    bool play = false;
    std::string member;
};

/// Runs tries side by side, each in a process of its own: this program again, with the hidden command that
/// launches twice.
class Runner {
public:
    Runner(const SessionOptions& a_options, double a_clock, int a_jobs, std::chrono::seconds a_timeout);

    /// In the order given. `a_onEach` hears of each as it ends, by its index.
    using OnEach = std::function<void(std::size_t, const Outcome&)>;
    std::vector<Outcome> Run(const std::vector<Try>& a_tries, const OnEach& a_onEach = {});

private:
    std::vector<std::string> Arguments(const Try& a_try) const;

    SessionOptions m_options;
    double m_clock;
    int m_jobs;
    std::chrono::seconds m_timeout;
};

} // namespace Qelvar::Drive
