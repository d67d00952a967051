#include "platform/text/FontLibrary.h"

#include <array>
#include <map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "platform/core/Log.h"

namespace Platform {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* a_handle) const { Release(a_handle); }
};
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Releaser<FcFontSetDestroy>>;

/// The three languages share characters but not their shapes.
const char* IdeographFamily(std::string_view a_language) {
    if (a_language == "ja") return "Noto Sans CJK JP";
    if (a_language == "ko") return "Noto Sans CJK KR";
    return "Noto Sans CJK SC";
}

const FcChar8* AsFcString(const char* a_text) {
    return reinterpret_cast<const FcChar8*>(a_text);
}

/// The installed fonts, in the order of preference that each language has.
class FontLibrary {
public:
    FontLibrary() : m_config(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) m_freeType.reset(library);
    }

    const Font* Find(char32_t a_character, std::string_view a_language) {
        const std::span<FcPattern*> candidates = Candidates(IdeographFamily(a_language));
        for (FcPattern* candidate : candidates) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
            if (!FcCharSetHasChar(characters, a_character)) continue;
            if (const Font* font = Open(candidate); font && font->Has(a_character)) return font;
        }
        return candidates.empty() ? nullptr : Open(candidates.front());
    }

private:
    std::span<FcPattern*> Candidates(const char* a_ideographFamily) {
        auto [entry, isNew] = m_candidates.try_emplace(a_ideographFamily);
        if (isNew) entry->second = Sort(a_ideographFamily);
        if (!entry->second) return {};
        return {entry->second->fonts, static_cast<size_t>(entry->second->nfont)};
    }

    FontSet Sort(const char* a_ideographFamily) const {
        const Pattern wanted(FcPatternCreate());
        for (const char* family : {"Noto Sans", "Noto Sans Devanagari", a_ideographFamily, "sans-serif"}) {
            FcPatternAddString(wanted.get(), FC_FAMILY, AsFcString(family));
        }
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
        // The desktop's own substitutions are left out: they would put its favourite font before ours.
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultMatch;
        FontSet sorted(m_config ? FcFontSort(m_config.get(), wanted.get(), FcTrue, nullptr, &result) : nullptr);
        if (!sorted || sorted->nfont == 0) Log::Error("No font is installed; texts cannot be drawn");
        return sorted;
    }

    const Font* Open(FcPattern* a_candidate) {
        FcChar8* file = nullptr;
        int index = 0;
        if (!m_freeType || FcPatternGetString(a_candidate, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(a_candidate, FC_INDEX, 0, &index);

        auto [entry, isNew] = m_fonts.try_emplace({reinterpret_cast<const char*>(file), index});
        if (isNew) entry->second = Font::Open(m_freeType.get(), entry->first.first, index);
        return entry->second.get();
    }

    std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>> m_config;
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> m_freeType;
    std::map<std::string_view, FontSet> m_candidates;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_fonts;
};

} // namespace

const Font* FindFont(char32_t a_character, std::string_view a_language) {
    static FontLibrary library;
    return library.Find(a_character, a_language);
}

} // namespace Platform
