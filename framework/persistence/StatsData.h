#pragma once

#include "platform/core/Containers.h"
#include "platform/core/Reflection.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvel {

/// Named numbers and texts. An unknown name reads as 0 or empty, and an empty name stores nothing.
struct StatsData {
    static std::shared_ptr<StatsData> New();

    float GetFloat(std::string_view a_id) const;
    std::string GetString(std::string_view a_id) const;
    /// These three give what is now stored.
    float SetFloatStat(std::string_view a_id, float a_newValue);
    std::string SetStringStat(std::string_view a_id, std::string a_newValue);
    float DeltaStat(std::string_view a_id, float a_delta);

    Platform::OrderedMap<std::string, float> fData;
    Platform::OrderedMap<std::string, std::string> sData;

    RECORD_FIELDS(StatsData, fData, sData)
};

} // namespace Corvel
