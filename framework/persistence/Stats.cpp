/*
 * Keeps named statistics in one shared `StatsData` record, which `BeginPlay` either loads by its
 * save key or takes from the caller. Numbers are stored as floats and date-times as text, so the
 * `INT` and `DT` accessors convert on the way through `FLOAT` and `STR`. Changes stay in memory
 * until `Save` writes the whole record.
 */
#include "framework/persistence/Stats.h"

#include "framework/persistence/Persistence.h"

namespace Corvel {

REGISTER_COMPONENT(Stats)

std::shared_ptr<StatsData> Stats::Load(std::string_view a_saveKey) {
    auto saved = Persistence::GetEncrypted<std::shared_ptr<StatsData>>(a_saveKey);
    // Null stands for no saved record; the new one is not stored until `Save`.
    return saved ? saved : StatsData::New();
}

void Stats::BeginPlay(std::string a_saveKey) {
    m_saveKey = std::move(a_saveKey);
    data = Load(m_saveKey);
}

void Stats::BeginPlay(std::shared_ptr<StatsData> a_data) {
    m_saveKey = "DefaultStatsSaveKey";
    data = a_data ? std::move(a_data) : StatsData::New();
}

void Stats::Save() const {
    if (data) Persistence::SaveEncrypted(m_saveKey, data);
}

int Stats::Set_INT(std::string_view a_key, int a_value) {
    // The float between holds every whole number exactly only up to 16777216 in size.
    return RoundToInt(Set_FLOAT(a_key, static_cast<float>(a_value)));
}

float Stats::Set_FLOAT(std::string_view a_key, float a_value) {
    return data ? data->SetFloatStat(a_key, a_value) : 0;
}

std::string Stats::Set_STRING(std::string_view a_key, std::string a_value) {
    return data ? data->SetStringStat(a_key, std::move(a_value)) : std::string();
}

DateTime Stats::Set_DT(std::string_view a_key, DateTime a_value) {
    Set_STRING(a_key, a_value.ToString());
    // Parsed back from the stored text, so the caller sees what a later `Get_DT` will give.
    return Get_DT(a_key);
}

int Stats::Get_INT(std::string_view a_key) const {
    return RoundToInt(Get_FLOAT(a_key));
}

float Stats::Get_FLOAT(std::string_view a_key) const {
    return data ? data->GetFloat(a_key) : 0;
}

std::string Stats::Get_STR(std::string_view a_key) const {
    return data ? data->GetString(a_key) : std::string();
}

DateTime Stats::Get_DT(std::string_view a_key) const {
    return DateTime::Parse(Get_STR(a_key)).value_or(DateTime{});
}

} // namespace Corvel
