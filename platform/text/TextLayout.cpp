/*
 * Answers layout requests from a cache with two levels: a text leads to its shaped form, and that
 * holds the layouts made for different formats and boxes. A new box or size thus costs typesetting
 * but no new shaping. Shaping depends on the language, so changing it empties the cache; layouts
 * already handed out live on through their shared pointers.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Containers.h"
#include "platform/core/EngineState.h"
#include "platform/text/Typesetter.h"

#include <algorithm>

namespace Platform {
namespace {

/// The layouts of the texts that were asked for lately, in the current language.
class LayoutCache {
public:
    /// Worked out once for each text and line spacing; it grows with the size.
    float HeightOfTwoLines(std::string_view a_text, const TextFormat& a_format) {
        Entry& entry = Find(a_text);
        // Only the latest line spacing is kept. A height of 2.4 at size 1 gives 115.2 at size 48,
        // and a text that cannot be split stays infinite.
        if (!entry.twoLines || entry.twoLines->lineSpacing != a_format.lineSpacing)
            entry.twoLines = {
                a_format.lineSpacing,
                Platform::HeightOfTwoLines(entry.shaped, {.size = 1, .lineSpacing = a_format.lineSpacing})};
        return entry.twoLines->height * a_format.size;
    }

    std::shared_ptr<const TextLayout> Get(std::string_view a_text, const TextFormat& a_format, Vec2 a_box) {
        Entry& entry = Find(a_text);
        for (const Setting& setting : entry.settings)
            if (setting.box == a_box && setting.format == a_format) return setting.layout;

        // The setting made first goes first, however recently it was used.
        if (entry.settings.size() == SettingsPerText) entry.settings.erase(entry.settings.begin());
        auto layout = std::make_shared<const TextLayout>(Typeset(entry.shaped, a_format, a_box));
        entry.settings.push_back({a_format, a_box, layout});
        return layout;
    }

    void SetLanguage(std::string a_language) {
        m_language = std::move(a_language);
        m_recent.clear();
        m_older.clear();
    }

private:
    static constexpr size_t TextsPerGeneration = 512;
    static constexpr size_t SettingsPerText = 8;

    struct Setting {
        TextFormat format;
        Vec2 box;
        std::shared_ptr<const TextLayout> layout;
    };

    struct TwoLines {
        float lineSpacing;
        /// At size 1.
        float height;
    };

    struct Entry {
        ShapedText shaped;
        std::vector<Setting> settings;
        std::optional<TwoLines> twoLines;
    };

    /// A text that nobody asks for during a whole generation is forgotten.
    Entry& Find(std::string_view a_text) {
        if (const auto recent = m_recent.find(a_text); recent != m_recent.end()) return recent->second;
        // A full generation replaces the older one, so at most 1024 texts are held. This may
        // destroy entries, so a reference from an earlier call must not be kept.
        if (m_recent.size() >= TextsPerGeneration) m_older = std::exchange(m_recent, {});
        // Moving the map node brings the entry back with its shaping and layouts, without a copy.
        if (const auto older = m_older.find(a_text); older != m_older.end())
            return m_recent.insert(m_older.extract(older)).position->second;
        return m_recent.emplace(a_text, Entry{ShapedText(RichText::Parse(a_text), m_language)}).first->second;
    }

    std::string m_language = "en";
    StringMap<Entry> m_recent;
    StringMap<Entry> m_older;
};

} // namespace

std::shared_ptr<const TextLayout> LayOutText(std::string_view a_text, const TextFormat& a_format, Vec2 a_box) {
    return EngineState<LayoutCache>().Get(a_text, a_format, a_box);
}

float HeightOfTwoLines(std::string_view a_text, const TextFormat& a_format) {
    return EngineState<LayoutCache>().HeightOfTwoLines(a_text, a_format);
}

void SetTextLanguage(std::string_view a_code) {
    std::string language(a_code);
    // Shaping expects a lower-case code: "KO" becomes "ko", and anything but A to Z passes
    // unchanged.
    for (char& letter : language)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    EngineState<LayoutCache>().SetLanguage(std::move(language));
}

} // namespace Platform
