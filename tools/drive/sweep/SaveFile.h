#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Qelvar::Drive {

using OrderedJson = nlohmann::ordered_json;

/// A preferences file as the sweep takes it apart: its members in their order, and its records read with the file's
/// own key.
class SaveFile {
public:
    /// An empty object when the text is not one.
    explicit SaveFile(std::string_view a_text);

    OrderedJson& Members() { return m_members; }
    const OrderedJson& Members() const { return m_members; }
    std::string Text() const { return m_members.dump(2); }

    /// The scrambled member of a record.
    static std::string ScrambledName(std::string_view a_record) { return std::string(a_record) + "_cr"; }
    /// The record's name when the member holds a scrambled one.
    static std::optional<std::string> RecordOf(std::string_view a_member);

    /// Nothing when the member is absent or does not read with the file's key.
    std::optional<OrderedJson> Record(std::string_view a_record) const;
    /// Scrambles the JSON with the file's key, as the game writes it.
    void SetRecord(std::string_view a_record, const OrderedJson& a_json);
    std::string Scrambled(std::string_view a_json) const;

private:
    std::string Key() const;

    OrderedJson m_members;
};

} // namespace Qelvar::Drive
