#pragma once

#include "framework/persistence/StatsData.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace Corvel {

/// Named statistics in one saved record. A setter gives what is now stored; before `BeginPlay` everything reads as
/// zero.
class Stats final : public Platform::Component {
public:
    /// A new record when none is saved.
    static std::shared_ptr<StatsData> Load(std::string_view a_saveKey);

    void BeginPlay(std::string a_saveKey);
    void BeginPlay(std::shared_ptr<StatsData> a_data);
    void Save() const;

    int Set_INT(std::string_view a_key, int a_value);
    float Set_FLOAT(std::string_view a_key, float a_value);
    std::string Set_STRING(std::string_view a_key, std::string a_value);
    Platform::DateTime Set_DT(std::string_view a_key, Platform::DateTime a_value);

    int Get_INT(std::string_view a_key) const;
    float Get_FLOAT(std::string_view a_key) const;
    std::string Get_STR(std::string_view a_key) const;
    Platform::DateTime Get_DT(std::string_view a_key) const;

    std::shared_ptr<StatsData> data;

private:
    std::string m_saveKey;

    AUTHORED_FIELDS(Stats, Platform::Component, m_saveKey)
};

} // namespace Corvel
