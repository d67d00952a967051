/*
 * Takes a preferences file apart as ordered JSON and reads or writes the encrypted records inside
 * it. Record finds a record's suffixed member, decrypts it and parses the result; SetRecord goes
 * the other way. The key is worked out from the members at each call, so changing the user key
 * member changes how later calls read and write.
 */
#include "tools/drive/sweep/SaveFile.h"

#include "framework/core/Constants.h"
#include "framework/persistence/XOREncryption.h"
#include "platform/core/BuildSettings.h"

namespace Qelvar::Drive {

namespace {

constexpr std::string_view ScrambledSuffix = "_cr";

} // namespace

// Parsing here does not throw: text that is no JSON, or is JSON but no object, becomes an empty
// object, so later lookups by name hold.
SaveFile::SaveFile(std::string_view a_text) : m_members(OrderedJson::parse(a_text, nullptr, false)) {
    if (!m_members.is_object()) m_members = OrderedJson::object();
}

std::optional<std::string> SaveFile::RecordOf(std::string_view a_member) {
    // The suffix alone names no record: "abc_cr" gives "abc", "_cr" gives nothing.
    if (!a_member.ends_with(ScrambledSuffix) || a_member.size() == ScrambledSuffix.size()) return std::nullopt;
    return std::string(a_member.substr(0, a_member.size() - ScrambledSuffix.size()));
}

std::optional<OrderedJson> SaveFile::Record(std::string_view a_record) const {
    const auto member = m_members.find(ScrambledName(a_record));
    if (member == m_members.end() || !member->is_string()) return std::nullopt;
    const std::optional<std::string> json = Corvel::XOREncryption::Decrypt(member->get<std::string>(), Key());
    if (!json) return std::nullopt;
    OrderedJson record = OrderedJson::parse(*json, nullptr, false);
    if (record.is_discarded()) return std::nullopt;
    return record;
}

void SaveFile::SetRecord(std::string_view a_record, const OrderedJson& a_json) {
    m_members[ScrambledName(a_record)] = Scrambled(a_json.dump());
}

std::string SaveFile::Scrambled(std::string_view a_json) const {
    return Corvel::XOREncryption::Encrypt(a_json, Key());
}

std::string SaveFile::Key() const {
    const auto key = m_members.find(Corvel::Constants::SaveKeys::USER_KEY);
    // A user key that is absent or no string adds nothing, and the build's suffix is then the
    // whole key.
    const std::string installation = key != m_members.end() && key->is_string() ? key->get<std::string>() : "";
    return installation + std::string(Platform::BuildSettings::SaveSuffix);
}

} // namespace Qelvar::Drive
