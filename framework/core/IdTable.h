#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Where in the content the configuration assets lie.
inline constexpr std::string_view ConfigFolder = "config";

/// A configuration's records by id. An id that comes again is logged and skipped, and the rest still loads.
template <class Record>
class IdTable {
public:
    static constexpr std::string_view RepeatedId = "Repeated id in a configuration! ";

    /// Starts anew with copies of records that have an `id`. A repeat logs `a_repeatError` followed by the id.
    void Build(const std::vector<Record>& a_records, std::string_view a_repeatError = RepeatedId) {
        Clear();
        for (const Record& record : a_records) Add(record.id, record, a_repeatError);
    }

    /// For records whose key is something other than their `id`.
    void Add(const std::string& a_id, const Record& a_record, std::string_view a_repeatError = RepeatedId) {
        if (!m_records.try_emplace(a_id, std::make_shared<Record>(a_record)).second) {
            Log::Error("{}{}", a_repeatError, a_id);
        }
    }

    void Clear() { m_records.clear(); }

    /// The table's own record, or a copy for the caller to keep; null for an empty or unknown id.
    std::shared_ptr<Record> Get(std::string_view a_id, bool a_copy) const {
        const auto found = a_id.empty() ? m_records.end() : m_records.find(a_id);
        if (found == m_records.end()) return nullptr;
        return a_copy ? std::make_shared<Record>(*found->second) : found->second;
    }

    /// For reading only; null for an empty or unknown id.
    const Record* Find(std::string_view a_id) const { return Get(a_id, false).get(); }

private:
    StringMap<std::shared_ptr<Record>> m_records;
};

} // namespace Corvel
