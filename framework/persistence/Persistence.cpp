#include "framework/persistence/Persistence.h"

#include "framework/persistence/XOREncryption.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/EngineState.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Corvel::Persistence {
namespace {

constexpr std::string_view LanguageKey = "LANG";
constexpr std::string_view LastActiveKey = "LAST_ACTIVE_TIME";
constexpr std::string_view VisitsKey = "VISITED_TIME";
constexpr std::string_view VibrationKey = "VibrOnOff";
constexpr std::string_view SoundsKey = "SFXOnOff";
constexpr std::string_view MusicKey = "BGMusicOnOff";

constexpr double SecondsBetweenVisits = 30 * 60;
/// The last visit is a local time: a flight across the time zones puts it up to this far ahead of the local clock.
constexpr double MostHoursBetweenTimeZones = 26;
constexpr int DefaultVisitHour = 11;

std::string ScrambledKey(std::string_view a_key) {
    return std::string(a_key) + "_cr";
}

std::string Scrambling(std::string_view a_id) {
    return std::string(a_id).append(BuildSettings::SaveSuffix);
}

/// The scrambled records written in this run, to be scrambled anew should the installation's key turn out to be
/// another.
struct Written {
    std::set<std::string, std::less<>> keys;
};

/// How one reading of one form of a record went: why it failed, or whether its readers had to repair anything.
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

Reading TryReadScrambled(std::string_view a_scrambled, std::string_view a_name, std::string_view a_key,
                         const std::function<void(JsonNode)>& a_read) {
    const auto json = XOREncryption::Decrypt(a_scrambled, a_key);
    if (!json) return {.error = fmt::format("{}: the text is not Base64", a_name)};
    return TryRead(*json, a_name, a_read);
}

/// The backup's own key, or the save's when the backup holds none.
std::string BackupKey() {
    const std::string id = Preferences::GetBackupString(Constants::SaveKeys::USER_KEY);
    return id.empty() ? CryptoKey() : Scrambling(id);
}

/// The backup's key reads the save's records and the save's own does not: the backup's is the installation's. What
/// this run wrote under the other is scrambled anew.
void AdoptBackupKey(const std::string& a_id) {
    const std::string before = CryptoKey();
    Preferences::SetString(Constants::SaveKeys::USER_KEY, a_id);
    const std::string after = CryptoKey();
    for (const std::string& key : EngineState<Written>().keys)
        if (const auto json = XOREncryption::Decrypt(Preferences::GetString(key), before))
            Preferences::SetString(key, XOREncryption::Encrypt(*json, after));
    Preferences::KeepAsLoaded();
    Log::Warning("The installation's key in the save ({}) does not read its records, and the backup's does: the "
                 "records are read and written with the backup's key",
                 Constants::SaveKeys::USER_KEY);
}

/// Under the installation's key, or else under the backup's, which is then the installation's.
Reading ReadScrambledInSave(std::string_view a_scrambled, const std::string& a_name,
                            const std::function<void(JsonNode)>& a_read) {
    // A save that lost its key takes the backup's first.
    const std::string key = CryptoKey();
    const std::string id = Preferences::GetBackupString(Constants::SaveKeys::USER_KEY);
    const bool isOtherKey = !id.empty() && Scrambling(id) != key;
    // The same bytes as the backup's were written with the backup's key. A small record, such as a number, may read
    // under a wrong key too, so that comes first.
    if (isOtherKey && a_scrambled == Preferences::GetBackupString(a_name)) {
        Reading reading = TryReadScrambled(a_scrambled, a_name, Scrambling(id), a_read);
        if (!reading.error) {
            AdoptBackupKey(id);
            return reading;
        }
    }
    Reading reading = TryReadScrambled(a_scrambled, a_name, key, a_read);
    if (!reading.error || !isOtherKey) return reading;
    Reading other = TryReadScrambled(a_scrambled, a_name, Scrambling(id), a_read);
    if (other.error) return reading;
    AdoptBackupKey(id);
    return other;
}

/// The forms of a record in the save, the plain one first, and then in the backup, until one reads. The plain form
/// alone for a record that is never scrambled.
RecordReading ReadForms(std::string_view a_key, bool a_isScrambled, const std::function<void(JsonNode)>& a_read) {
    const std::string scrambledKey = ScrambledKey(a_key);
    // The first damage met, which the one warning tells.
    std::optional<std::string> damage;
    if (const std::string plain = Preferences::GetString(a_key); !plain.empty()) {
        const Reading reading = TryRead(plain, a_key, a_read);
        if (!reading.error) return {.isRead = true, .mustWriteBack = reading.isRepaired};
        damage = reading.error;
    }
    const std::string scrambled = a_isScrambled ? Preferences::GetString(scrambledKey) : std::string();
    if (a_isScrambled && Preferences::HasKey(scrambledKey)) {
        const Reading reading =
            scrambled.empty() ? Reading{.error = fmt::format("{}: the record is empty or not a text", scrambledKey)}
                              : ReadScrambledInSave(scrambled, scrambledKey, a_read);
        if (!reading.error) {
            if (damage) Log::Warning("{}; the record is read from its scrambled form", *damage);
            return {.isRead = true, .mustWriteBack = reading.isRepaired || damage};
        }
        if (!damage) damage = reading.error;
    }

    const auto taken = [&] {
        if (damage)
            Log::Warning("{}; the record is read from the backup", *damage);
        else
            Log::Warning("The save has lost the record {}, and it is read from the backup", a_key);
        return RecordReading{.isRead = true, .mustWriteBack = true};
    };
    std::optional<std::string> backupDamage;
    bool isInBackup = false;
    if (const std::string plain = Preferences::GetBackupString(a_key); !plain.empty()) {
        isInBackup = true;
        const Reading reading = TryRead(plain, fmt::format("{} (backup)", a_key), a_read);
        if (!reading.error) return taken();
        backupDamage = reading.error;
    }
    if (const std::string backup = a_isScrambled ? Preferences::GetBackupString(scrambledKey) : std::string();
        !backup.empty()) {
        isInBackup = true;
        // The same text under the same key would fail the same way.
        const std::string key = BackupKey();
        if (backup != scrambled || key != CryptoKey()) {
            const Reading reading = TryReadScrambled(backup, fmt::format("{} (backup)", scrambledKey), key, a_read);
            if (!reading.error) return taken();
            if (!backupDamage) backupDamage = reading.error;
        }
    }
    // Neither the save nor its backup holds the record: a first play.
    if (!damage && !isInBackup) return {};

    Preferences::KeepAsLoaded();
    if (!damage)
        Log::Warning(
            "The save has lost the record {}, and the backup's copy does not read either ({}); it starts afresh", a_key,
            backupDamage.value_or("the same damage"));
    else if (isInBackup)
        Log::Warning("{}; nor does the backup's copy read, and the record starts afresh", *damage);
    else
        Log::Warning("{}; the backup has no copy, and the record starts afresh", *damage);
    return {.mustWriteBack = true};
}

/// The hours by their places: one that does not read counts 0 where it stands, and the list is made 24 long.
VisitedTimesWrapper ReadVisits(JsonNode a_root) {
    constexpr Detail::RequiredField Hours[] = {{VisitedTimesWrapper::RequiredFields[0], Detail::EKind::LIST}};
    Detail::Judge(a_root, Detail::EKind::OBJECT, true, Hours);
    const JsonNode list = a_root.At("visitedTimes");
    const std::vector<JsonNode> hours = list.Items();
    if (hours.empty()) Detail::FailEmpty(a_root, "visitedTimes");

    VisitedTimesWrapper visits;
    std::vector<std::string> faults;
    int unread = 0;
    for (std::size_t hour = 0; hour < std::min(hours.size(), VisitedTimesWrapper::Hours); ++hour) {
        try {
            // A count is never below 0.
            const int count = hours[hour].As<int>();
            if (count < 0) hours[hour].Fail(fmt::format("{} visits is below 0", count));
            visits.visitedTimes[hour] = count;
        } catch (const ReadError& error) {
            if (unread++ == 0) faults.emplace_back(error.what());
        }
    }
    if (unread > 0) faults.back() += fmt::format(", and {} hour(s) in all count 0 where they stand", unread);
    if (hours.size() != VisitedTimesWrapper::Hours)
        faults.push_back(fmt::format("{}: {} hours where a day has {}; the list is made {} long", list.Where(),
                                     hours.size(), VisitedTimesWrapper::Hours, VisitedTimesWrapper::Hours));
    if (!faults.empty()) a_root.Repaired(fmt::format("{}", fmt::join(faults, "; ")));
    return visits;
}

/// What was mended or taken from the backup goes back at once, so that the next launch counts on.
std::optional<VisitedTimesWrapper> LoadVisits() {
    std::optional<VisitedTimesWrapper> visits;
    const RecordReading reading = ReadForms(VisitsKey, false, [&](JsonNode a_root) { visits = ReadVisits(a_root); });
    if (reading.mustWriteBack && visits) {
        Preferences::KeepAsLoaded();
        Preferences::SetString(VisitsKey, ToJson(*visits));
    }
    return visits;
}

std::string_view TimeFormat(bool a_withSeconds) {
    return a_withSeconds ? DTFormatSec : DTFormat;
}

} // namespace

namespace Detail {

namespace {

std::string_view KindName(EKind a_kind) {
    switch (a_kind) {
    case EKind::BOOL: return "true or false";
    case EKind::NUMBER: return "a number";
    case EKind::TEXT: return "a text";
    case EKind::LIST: return "a list";
    case EKind::OBJECT: return "an object";
    case EKind::ANY: break;
    }
    return "anything";
}

bool IsOfKind(JsonNode a_node, EKind a_kind) {
    switch (a_kind) {
    case EKind::BOOL: return a_node.IsBool();
    case EKind::NUMBER: return a_node.IsNumber();
    case EKind::TEXT: return a_node.IsString();
    case EKind::LIST: return a_node.IsArray();
    case EKind::OBJECT: return a_node.IsObject();
    case EKind::ANY: break;
    }
    return true;
}

} // namespace

void Judge(JsonNode a_root, EKind a_kind, bool a_hasFields, std::span<const RequiredField> a_required) {
    if (a_root.IsNull()) a_root.Fail("the record is null");
    if (!IsOfKind(a_root, a_kind)) a_root.Fail(fmt::format("expected {} for the record", KindName(a_kind)));
    // A record that lists fields writes them all.
    if (a_hasFields && a_root.Members().empty()) a_root.Fail("the record is empty");
    for (const auto& [field, kind] : a_required) {
        const std::optional<JsonNode> member = a_root.Find(field);
        if (!member) a_root.Fail(fmt::format("the record has no \"{}\"", field));
        if (member->IsNull()) member->Fail("the record holds nothing");
        if (!IsOfKind(*member, kind)) member->Fail(fmt::format("expected {}", KindName(kind)));
    }
}

void FailEmpty(JsonNode a_root, std::string_view a_field) {
    a_root.At(a_field).Fail("the record holds nothing");
}

} // namespace Detail

RecordReading ReadRecord(std::string_view a_key, const std::function<void(JsonNode)>& a_read) {
    return ReadForms(a_key, true, a_read);
}

void WriteRecord(std::string_view a_key, std::string_view a_json) {
    if (a_json.empty() || a_json == "null") return;
    std::string key = ScrambledKey(a_key);
    Preferences::SetString(key, XOREncryption::Encrypt(a_json, CryptoKey()));
    EngineState<Written>().keys.insert(std::move(key));
    Preferences::DeleteKey(a_key);
}

void WriteBack(std::string_view a_key, std::string_view a_json) {
    Preferences::KeepAsLoaded();
    WriteRecord(a_key, a_json);
}

std::string CryptoKey() {
    using Constants::SaveKeys::USER_KEY;
    std::string id = Preferences::GetString(USER_KEY);
    if (!id.empty()) return Scrambling(id);
    // A new key would leave every record beside the save unreadable for good.
    id = Preferences::GetBackupString(USER_KEY);
    if (id.empty()) {
        id = NewGuid();
    } else {
        Preferences::KeepAsLoaded();
        Log::Warning("The save has lost the installation's key ({}), and the backup's key reads its records", USER_KEY);
    }
    Preferences::SetString(USER_KEY, id);
    return Scrambling(id);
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
    const DateTime last = GetTimeFromPersistByKey(LastActiveKey, false);
    if (last <= Clock::Now().AddHours(MostHoursBetweenTimeZones)) return last;
    // Saved under a clock set ahead: left as it is, no visit would count again for as long.
    Preferences::KeepAsLoaded();
    Log::Warning("{}: {} is later than now, so it reads as now", LastActiveKey, Preferences::GetString(LastActiveKey));
    SetLastActiveTime();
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
