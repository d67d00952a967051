#include "framework/persistence/Persistence.h"

#include "framework/persistence/XOREncryption.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <limits>

namespace Corvel::Persistence {
namespace {

constexpr std::string_view LanguageKey = "LANG";
constexpr std::string_view LastActiveKey = "LAST_ACTIVE_TIME";
constexpr std::string_view VisitsKey = "VISITED_TIME";
constexpr std::string_view VibrationKey = "VibrOnOff";
constexpr std::string_view SoundsKey = "SFXOnOff";
constexpr std::string_view MusicKey = "BGMusicOnOff";

constexpr double SecondsBetweenVisits = 30 * 60;
constexpr int DefaultVisitHour = 11;

std::string ScrambledKey(std::string_view a_key) {
    return std::string(a_key) + "_cr";
}

/// How one reading of a record went: why it failed, or whether its readers had to repair anything.
struct Reading {
    std::optional<std::string> error;
    bool isRepaired = false;
};

Reading TryRead(std::string_view a_json, std::string_view a_name, const std::function<void(JsonNode)>& a_read) {
    try {
        const JsonDocument document(a_json, std::string(a_name), EJsonSource::Saved);
        a_read(document.Root());
        return {.isRepaired = document.Repairs() > 0};
    } catch (const ReadError& error) {
        // What the record holds may end up in the message, a line break too.
        return {.error = OnOneLine(error.what())};
    }
}

Reading TryReadScrambled(std::string_view a_scrambled, std::string_view a_name,
                         const std::function<void(JsonNode)>& a_read) {
    const auto json = XOREncryption::Decrypt(a_scrambled, CryptoKey());
    if (!json) return {.error = fmt::format("{}: the text is not Base64", a_name)};
    return TryRead(*json, a_name, a_read);
}

std::optional<VisitedTimesWrapper> LoadVisits() {
    const std::string record = Preferences::GetString(VisitsKey);
    if (record.empty()) return std::nullopt;
    try {
        VisitedTimesWrapper visits = FromJson<VisitedTimesWrapper>(record);
        // The game always writes every hour, so an empty or null list was not written by it.
        if (visits.visitedTimes.empty()) throw ReadError("the list of hours is empty");
        return visits;
    } catch (const ReadError& error) {
        Log::Warning("The visits are counted afresh: {}", error.what());
        return std::nullopt;
    }
}

std::string_view TimeFormat(bool a_withSeconds) {
    return a_withSeconds ? DTFormatSec : DTFormat;
}

} // namespace

void ReadRecord(std::string_view a_key, const std::function<void(JsonNode)>& a_read) {
    // Whatever a reader changes or cannot read, the file as it was read is kept, for nothing of the player's to be
    // lost.
    const std::string plain = Preferences::GetString(a_key);
    if (!plain.empty()) {
        const Reading reading = TryRead(plain, a_key, a_read);
        if (reading.error || reading.isRepaired) Preferences::KeepAsLoaded();
        if (!reading.error) return;
        Log::Error(*reading.error);
    }

    const std::string key = ScrambledKey(a_key);
    const std::string scrambled = Preferences::GetString(key);
    if (scrambled.empty()) return;
    const Reading reading = TryReadScrambled(scrambled, key, a_read);
    if (reading.error || reading.isRepaired) Preferences::KeepAsLoaded();
    if (!reading.error) return;

    const std::string backup = Preferences::GetBackupString(key);
    if (!backup.empty() && backup != scrambled && !TryReadScrambled(backup, key + " (backup)", a_read).error)
        return Log::Warning("{}; the record is read from the backup", *reading.error);
    Log::Error(*reading.error);
}

void KeepAsRead() {
    Preferences::KeepAsLoaded();
}

void WriteRecord(std::string_view a_key, std::string_view a_json) {
    if (a_json.empty()) return;
    Preferences::SetString(ScrambledKey(a_key), XOREncryption::Encrypt(a_json, CryptoKey()));
    Preferences::DeleteKey(a_key);
}

std::string CryptoKey() {
    using Constants::SaveKeys::USER_KEY;
    if (!Preferences::HasKey(USER_KEY)) Preferences::SetString(USER_KEY, NewGuid());
    return Preferences::GetString(USER_KEY).append(BuildSettings::SaveSuffix);
}

Constants::ELang ELang() {
    return static_cast<Constants::ELang>(Preferences::GetInt(LanguageKey));
}

void SetELang(Constants::ELang a_language) {
    Preferences::SetInt(LanguageKey, static_cast<int>(a_language));
}

int Vibration() {
    return Preferences::GetInt(VibrationKey, 0);
}

void SetVibration(int a_value) {
    Preferences::SetInt(VibrationKey, a_value);
}

int Sounds() {
    return Preferences::GetInt(SoundsKey, 1);
}

void SetSounds(int a_value) {
    Preferences::SetInt(SoundsKey, a_value);
}

int BGMusic() {
    return Preferences::GetInt(MusicKey, 1);
}

void SetBGMusic(int a_value) {
    Preferences::SetInt(MusicKey, a_value);
}

bool IsFirstTimePlaying() {
    return !Preferences::HasKey(LastActiveKey);
}

DateTime GetLastActiveTime() {
    return GetTimeFromPersistByKey(LastActiveKey, false);
}

void SetLastActiveTime() {
    SaveTimeToPersist(LastActiveKey, Clock::Now(), false);
}

void AddVisitedTime(DateTime a_time) {
    if (!IsFirstTimePlaying() && Clock::Now().SecondsSince(GetLastActiveTime()) < SecondsBetweenVisits) return;
    VisitedTimesWrapper visits = LoadVisits().value_or(VisitedTimesWrapper{});
    visits.visitedTimes.resize(VisitedTimesWrapper::Hours);
    if (int& count = visits.visitedTimes[a_time.Hour()]; count < std::numeric_limits<int>::max()) ++count;
    Preferences::SetString(VisitsKey, ToJson(visits));
    SetLastActiveTime();
}

int GetMostVisitedTime() {
    const auto visits = LoadVisits();
    if (!visits) return DefaultVisitHour;
    const auto counts = visits->visitedTimes | std::views::take(VisitedTimesWrapper::Hours);
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

DateTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds) {
    return GetTimeFromPersist(Preferences::GetString(a_key), a_saveSeconds);
}

DateTime GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds) {
    if (a_dtString.empty()) return {};
    const auto time = DateTime::Parse(a_dtString, TimeFormat(a_saveSeconds));
    if (!time) Log::Info("Error parsing Time!");
    return time.value_or(DateTime{});
}

void SaveTimeToPersist(std::string_view a_key, DateTime a_dt, bool a_saveSeconds) {
    Preferences::SetString(a_key, a_dt.ToString(TimeFormat(a_saveSeconds)));
}

} // namespace Corvel::Persistence
