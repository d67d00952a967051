#pragma once

#include "platform/services/Service.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Something that happened in the game, with named values.
struct AnalyticsEvent {
    using Value = std::variant<int, std::string>;

    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Takes the game's custom events.
class Analytics : public Service<Analytics> {
public:
    static std::unique_ptr<Analytics> MakeLocal();
    virtual ~Analytics() = default;

    virtual void Report(const AnalyticsEvent& a_event) = 0;
};

} // namespace Platform
