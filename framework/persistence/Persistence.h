#pragma once

#include "framework/Framework.h"
#include "framework/core/Constants.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"

#include <array>
#include <functional>
#include <span>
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
    static constexpr std::array RequiredFields{std::string_view("visitedTimes")};

    std::vector<int> visitedTimes = std::vector<int>(Hours);

    RECORD_FIELDS(VisitedTimesWrapper, visitedTimes)
};

namespace Detail {

enum class EKind { ANY, BOOL, NUMBER, TEXT, LIST, OBJECT };

template <class T>
struct Unwrapped {
    using Type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using Type = T;
};
template <class T>
struct Unwrapped<std::shared_ptr<T>> {
    using Type = T;
};

/// The value that an optional or a pointer holds; null is judged before.
template <class T>
const auto& RecordOf(const T& a_value) {
    if constexpr (Platform::Detail::JsonOptional<T> || Platform::Detail::JsonShared<T>)
        return *a_value;
    else
        return a_value;
}

/// The kind of JSON that the game writes for a `T`; `ANY` for a type whose form is its own.
template <class T>
constexpr EKind KindOf() {
    if constexpr (Platform::Detail::JsonOptional<T> || Platform::Detail::JsonShared<T>)
        return KindOf<std::remove_const_t<typename Unwrapped<T>::Type>>();
    else if constexpr (std::same_as<T, bool>)
        return EKind::BOOL;
    else if constexpr (std::is_arithmetic_v<T>)
        return EKind::NUMBER;
    else if constexpr (std::same_as<T, std::string>)
        return EKind::TEXT;
    else if constexpr (HasFields<T> || Platform::Detail::JsonMap<T>)
        return EKind::OBJECT;
    else if constexpr (requires(T& a_list) { a_list.emplace_back(); })
        return EKind::LIST;
    else
        return EKind::ANY;
}

/// A member that a record requires, and the kind of JSON that the record writes for it.
struct RequiredField {
    std::string_view name;
    EKind kind = EKind::ANY;
};

/// Throws `ReadError` for JSON that the game never writes for a `T`, of which nothing can be read: null, another kind,
/// an empty object for a record that always writes its fields, or one that lacks a member that the record requires
/// (`static constexpr std::array RequiredFields`, the members without which it holds nothing) or holds it as another
/// kind than the record writes.
void Judge(JsonNode a_root, EKind a_kind, bool a_hasFields, std::span<const RequiredField> a_required);
/// A required list that read as empty: a record that holds nothing.
[[noreturn]] void FailEmpty(JsonNode a_root, std::string_view a_field);

template <class T>
T ReadWhole(JsonNode a_root) {
    using Record = std::remove_const_t<typename Unwrapped<T>::Type>;
    constexpr bool hasRequired = requires { Record::RequiredFields; };
    if constexpr (hasRequired) {
        // Each by the kind of its own field, before a reader could take it for a field that keeps its default.
        std::array<RequiredField, std::size(Record::RequiredFields)> required;
        for (std::size_t i = 0; i < required.size(); ++i) required[i].name = Record::RequiredFields[i];
        if constexpr (HasFields<Record>) {
            ForEachField<Record>([&](std::string_view a_field, auto a_member) {
                using Field = std::remove_cvref_t<decltype(std::declval<const Record&>().*a_member)>;
                for (RequiredField& field : required)
                    if (field.name == a_field) field.kind = KindOf<Field>();
            });
        }
        Judge(a_root, KindOf<T>(), HasFields<Record>, required);
    } else {
        Judge(a_root, KindOf<T>(), HasFields<Record>, {});
    }
    T value = a_root.As<T>();
    if constexpr (hasRequired && HasFields<Record>) {
        const Record& record = RecordOf(value);
        ForEachField<Record>([&](std::string_view a_field, auto a_member) {
            using Field = std::remove_cvref_t<decltype(record.*a_member)>;
            constexpr bool isList = requires(Field& a_list) { a_list.emplace_back(); };
            if constexpr (isList)
                if (std::ranges::find(Record::RequiredFields, a_field) != std::ranges::end(Record::RequiredFields) &&
                    (record.*a_member).empty())
                    FailEmpty(a_root, a_field);
        });
    }
    return value;
}

} // namespace Detail

/// What an owner's mend made of a record that was read.
enum class EMend {
    /// Nothing needed mending.
    KEPT,
    /// Something was changed, and the record goes back into the store.
    MENDED,
    /// The record holds nothing that its owner ever writes: damage, read from the backup as any other.
    HOLDS_NOTHING,
};

/// `MENDED` for a mend that changed something.
constexpr EMend MendedIf(bool a_isChanged) {
    return a_isChanged ? EMend::MENDED : EMend::KEPT;
}

/// How the reading of a record went.
struct RecordReading {
    /// The record was read, from the save or from its backup.
    bool isRead = false;
    /// What was read, or the default, must go back into the store: it was taken from the backup, repaired, or stands
    /// for damage.
    bool mustWriteBack = false;
};

/// Offers the record's JSON to `a_read`, the plain form, the scrambled one and then the backup's, until it does not
/// throw `ReadError`. Damage and what was taken from the backup are told in one warning.
RecordReading ReadRecord(std::string_view a_key, const std::function<void(JsonNode)>& a_read);
void WriteRecord(std::string_view a_key, std::string_view a_json);
/// Keeps the file as it was read beside the save, and puts the record into the store for the next commit.
void WriteBack(std::string_view a_key, std::string_view a_json);

/// Reads the record, judges it and fits it to this version with `a_mend`, an `EMend(T&)` that is given each form that
/// reads, until one does not hold nothing. What was taken from the backup, repaired or mended is written back at once,
/// and the file as it was read is kept beside the save. The default stands for a record that is absent from the save
/// and its backup, or damaged in both. Ask for a `std::shared_ptr` or a `std::optional` to tell "no record" from an
/// empty one.
template <class T, class Mend>
T GetEncrypted(std::string_view a_key, T a_defaultValue, Mend&& a_mend) {
    bool isMended = false;
    const RecordReading reading = ReadRecord(a_key, [&](JsonNode a_root) {
        T value = Detail::ReadWhole<T>(a_root);
        const EMend mend = a_mend(value);
        if (mend == EMend::HOLDS_NOTHING) a_root.Fail("the record holds nothing");
        isMended = mend == EMend::MENDED;
        a_defaultValue = std::move(value);
    });
    if (reading.mustWriteBack || isMended) WriteBack(a_key, ToJson(a_defaultValue));
    return a_defaultValue;
}

template <class T>
T GetEncrypted(std::string_view a_key, T a_defaultValue = {}) {
    return GetEncrypted(a_key, std::move(a_defaultValue), [](T&) { return EMend::KEPT; });
}

/// A record that is null writes nothing: the game never writes one.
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
