#pragma once

#include "platform/services/Analytics.h"

#include <cstdint>

namespace Platform {

/// Appends each event as a line to `analytics.jsonl` in the data folder. A full file replaces `analytics.jsonl.old`.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

    void Report(const AnalyticsEvent& a_event) override;
};

} // namespace Platform
