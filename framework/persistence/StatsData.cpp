/*
 * Reads and writes two separate maps, one of numbers and one of texts, so the same name can stand
 * in both. `New` fills a record with one entry of each kind, and `DeltaStat` is a read followed by
 * a write.
 */
#include "framework/persistence/StatsData.h"

#include "platform/core/Clock.h"

namespace Corvel {

std::shared_ptr<StatsData> StatsData::New() {
    auto data = std::make_shared<StatsData>();
    data->SetFloatStat("Placeholder", 123);
    data->SetStringStat("DateTime_Created", Platform::Clock::UtcNow().ToString());
    return data;
}

float StatsData::GetFloat(std::string_view a_id) const {
    const auto entry = fData.find(a_id);
    // Looks the name up with `find`, so reading an unknown one adds no entry.
    return entry == fData.end() ? 0 : entry->second;
}

std::string StatsData::GetString(std::string_view a_id) const {
    const auto entry = sData.find(a_id);
    return entry == sData.end() ? std::string() : entry->second;
}

float StatsData::SetFloatStat(std::string_view a_id, float a_newValue) {
    if (a_id.empty()) return 0;
    return fData[std::string(a_id)] = a_newValue;
}

std::string StatsData::SetStringStat(std::string_view a_id, std::string a_newValue) {
    if (a_id.empty()) return {};
    return sData[std::string(a_id)] = std::move(a_newValue);
}

float StatsData::DeltaStat(std::string_view a_id, float a_delta) {
    // An unknown name counts from 0: a delta of 5 stores 5, and a further -2 leaves 3.
    return SetFloatStat(a_id, GetFloat(a_id) + a_delta);
}

} // namespace Corvel
