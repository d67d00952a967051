#pragma once

#include "framework/core/Configs.h"
#include "framework/items/Item.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"

#include <ostream>

namespace Corvel {

inline void PrintTo(const Item& a_item, std::ostream* o_stream) {
    *o_stream << a_item.ToString();
}

} // namespace Corvel

namespace Tests {

/// An engine for tests of the framework's data model.
class FrameworkTest : public EngineTest {
protected:
    /// Loads a configuration asset given as text.
    template <class Config>
    Platform::Asset<Config> LoadConfig(std::string_view a_json) {
        const std::string address = fmt::format("Config{}", ++m_configCount);
        WriteContent("config/" + address + ".json", a_json);
        return Platform::Assets::Get<Config>(address);
    }

    /// A component alone on a new object.
    template <class T>
    static T& Make() {
        return Platform::Object::Create("Test").AddComponent<T>();
    }

private:
    int m_configCount = 0;
};

} // namespace Tests
