/*
 * Keeps preferences in memory and writes them to a file when they have changed. The free functions
 * all go through `TheStore`, and its one `Store` loads the file in its constructor and saves from
 * the commit phase, so a setter itself never touches the disk. Numbers of both types are held as
 * double. When loading fails, the values start out empty and commits report the problem instead of
 * saving.
 */
#include "platform/core/Preferences.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/PreferencesFile.h"
#include "platform/core/Time.h"

#include <cmath>
#include <limits>

namespace Platform::Preferences {
namespace {

constexpr double RetrySeconds = 1;

class Store : public Tracked {
public:
    Store() {
        Engine::Phase(EPhase::Commit).Add(this, &Store::OnCommit);
        Engine::Phase(EPhase::Shutdown).Add(this, &Store::OnShutdown);
        // Without a data directory there is no file: values last only as long as the store, and a
        // commit just clears the changed flag.
        if (Engine::Settings().dataDir.empty()) return;
        try {
            m_values = m_file.emplace(Engine::Settings().dataDir).Load();
        } catch (const PreferencesFile::Failure& failure) {
            // Dropping the file keeps a later commit from writing over data that could not be
            // read.
            m_file.reset();
            m_problem = failure.what();
        }
    }

    const std::optional<std::string>& Problem() const { return m_problem; }
    bool Has(std::string_view a_key) const { return m_values.contains(a_key); }

    template <class T>
    const T* Find(std::string_view a_key) const {
        const auto entry = m_values.find(a_key);
        // A value of another type counts as missing, so `HasKey` can be true while `GetInt`
        // returns its default.
        return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    void Set(std::string_view a_key, PreferenceValue a_value) {
        const auto [entry, added] = m_values.try_emplace(std::string(a_key));
        // `added` matters when the new entry's initial value happens to equal the one being set.
        // Setting an equal value again causes no save.
        if (added || entry->second != a_value) m_changed = true;
        entry->second = std::move(a_value);
    }

    void Delete(std::string_view a_key) {
        if (m_values.erase(std::string(a_key)) > 0) m_changed = true;
    }

    const std::string* FindInBackup(std::string_view a_key) const {
        if (!m_file) return nullptr;
        const auto entry = m_file->LoadedBackup().find(a_key);
        return entry == m_file->LoadedBackup().end() ? nullptr : std::get_if<std::string>(&entry->second);
    }

    void KeepAsLoaded() {
        // Only the first call with a file present reaches it; later ones do nothing.
        if (m_file && !std::exchange(m_isKept, true)) m_file->KeepAsLoaded();
    }

    // Values can still be read and set afterwards, but commits no longer write them.
    void Abandon() { m_file.reset(); }

private:
    void OnCommit() {
        // After a failure the next try waits `RetrySeconds`, unless the application has lost
        // focus, when each commit tries again.
        if (!m_changed || (Time::RealNow() < m_retryAt && Engine::HasFocus())) return;
        try {
            // Thrown inside the try block so that a load problem takes the same path as a failed
            // save: one log line, then retries.
            if (m_problem) throw PreferencesFile::Failure(*m_problem);
            if (m_file) m_file->Save(m_values);
            // Reached only on success, so a failed save leaves the changes pending, and a failure
            // after a good save is logged anew.
            m_changed = m_failing = false;
        } catch (const PreferencesFile::Failure& failure) {
            if (!std::exchange(m_failing, true)) Log::Error("Progress was not saved. {}", failure.what());
            m_retryAt = Time::RealNow() + RetrySeconds;
        }
    }

    // Lifts the wait, so the next `OnCommit` with pending changes tries at once.
    void OnShutdown() { m_retryAt = 0; }

    std::optional<PreferencesFile> m_file;
    std::optional<std::string> m_problem;
    PreferenceValues m_values;
    double m_retryAt = 0;
    bool m_changed = false;
    bool m_failing = false;
    bool m_isKept = false;
};

Store& TheStore() {
    return EngineState<Store>();
}

} // namespace

std::optional<std::string> Open() {
    return TheStore().Problem();
}

bool HasKey(std::string_view a_key) {
    return TheStore().Has(a_key);
}

void DeleteKey(std::string_view a_key) {
    TheStore().Delete(a_key);
}

int GetInt(std::string_view a_key, int a_default) {
    const double* number = TheStore().Find<double>(a_key);
    return number ? RoundToInt(*number) : a_default;
}

float GetFloat(std::string_view a_key, float a_default) {
    const double* number = TheStore().Find<double>(a_key);
    // A stored 1e300 does not fit a float, so it gives the default instead of an undefined
    // conversion.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : a_default;
}

std::string GetString(std::string_view a_key, std::string_view a_default) {
    const std::string* text = TheStore().Find<std::string>(a_key);
    return text ? *text : std::string(a_default);
}

void SetInt(std::string_view a_key, int a_value) {
    TheStore().Set(a_key, static_cast<double>(a_value));
}

void SetFloat(std::string_view a_key, float a_value) {
    // A refused value leaves the earlier one in place.
    if (std::isfinite(a_value))
        TheStore().Set(a_key, static_cast<double>(a_value));
    else
        Log::Error("The preference {} cannot hold {}", a_key, a_value);
}

void SetString(std::string_view a_key, std::string_view a_value) {
    TheStore().Set(a_key, std::string(a_value));
}

std::string GetBackupString(std::string_view a_key, std::string_view a_default) {
    const std::string* text = TheStore().FindInBackup(a_key);
    return text ? *text : std::string(a_default);
}

void KeepAsLoaded() {
    TheStore().KeepAsLoaded();
}

void Abandon() {
    TheStore().Abandon();
}

} // namespace Platform::Preferences
