#pragma once

#include "framework/Framework.h"
#include "framework/core/Constants.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The player's progress in the preferences store: records as scrambled JSON, and a few plain values.
namespace Corvel::Persistence {

inline constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

/// Counted visits for each hour of the day.
struct VisitedTimesWrapper {
    static constexpr std::size_t Hours = 24;

    std::vector<int> visitedTimes = std::vector<int>(Hours);

    RECORD_FIELDS(VisitedTimesWrapper, visitedTimes)
};

/// Offers the record's JSON to `a_read`, the plain form, the scrambled one and then the backup's, until it does not
/// throw `ReadError`. A part that `a_read` mended or left out, or a form that it could not read, keeps the file as it
/// was read beside the save.
void ReadRecord(std::string_view a_key, const std::function<void(JsonNode)>& a_read);
/// For a record that its owner repaired after reading it: keeps the file as it was read beside the save.
void KeepAsRead();
void WriteRecord(std::string_view a_key, std::string_view a_json);

/// The default when the record is absent or, with an error logged, unreadable. Ask for a `std::shared_ptr` or a
/// `std::optional` to tell "no record" from an empty one.
template <class T>
T GetEncrypted(std::string_view a_key, T a_defaultValue = {}) {
    ReadRecord(a_key, [&a_defaultValue](JsonNode a_root) { a_defaultValue = a_root.As<T>(); });
    return a_defaultValue;
}

template <class T>
void SaveEncrypted(std::string_view a_key, const T& a_data) {
    WriteRecord(a_key, ToJson(a_data));
}

/// The identifier of this installation, made on first use, and the build's suffix.
std::string CryptoKey();

Constants::ELang ELang();
void SetELang(Constants::ELang a_language);
int Vibration();
void SetVibration(int a_value);
int Sounds();
void SetSounds(int a_value);
int BGMusic();
void SetBGMusic(int a_value);

/// True until a visit has been counted.
bool IsFirstTimePlaying();
DateTime GetLastActiveTime();
void SetLastActiveTime();
/// Counts a visit at that time's hour, unless the last counted one was less than 30 minutes ago.
void AddVisitedTime(DateTime a_time);
/// The hour of the day with the most visits.
int GetMostVisitedTime();

/// Both give the zero date-time for what is empty or unreadable.
DateTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds);
DateTime GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds);
void SaveTimeToPersist(std::string_view a_key, DateTime a_dt, bool a_saveSeconds);

} // namespace Corvel::Persistence
