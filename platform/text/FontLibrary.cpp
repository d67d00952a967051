/*
 * Chooses a face for a character by trying three in a fixed order, and opens each when it is first
 * needed. FindFont goes through the FontLibrary in the engine's state, where Find chooses, Open
 * remembers and Read loads. A failed load is remembered as null, so the search passes over that
 * face from then on.
 */
#include "platform/text/FontLibrary.h"

#include <array>
#include <map>

#include <freetype/freetype.h>

#include "platform/assets/Assets.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

/// Latin, Cyrillic and Greek.
constexpr std::string_view MainFace = "NotoSans-Bold";
constexpr std::string_view DevanagariFace = "NotoSansDevanagari-Bold";

/// The three languages share characters but not their shapes.
std::string_view IdeographFace(std::string_view a_language) {
    if (a_language == "ja") return "NotoSansCJKjp-Bold";
    if (a_language == "ko") return "NotoSansCJKkr-Bold";
    // Every other language, Chinese or not, gets the simplified Chinese forms.
    return "NotoSansCJKsc-Bold";
}

/// The faces of the content, in the order of preference that each language has.
class FontLibrary {
public:
    FontLibrary() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            m_freeType.reset(library);
        else
            Log::Error("The font engine cannot start; texts cannot be drawn");
    }

    // The order matters: Latin letters inside Japanese text come from the main face, although the
    // Japanese one has them too. A kana falls through to the third face.
    const Font* Find(char32_t a_character, std::string_view a_language) {
        const Font* first = nullptr;
        for (const std::string_view name : {MainFace, DevanagariFace, IdeographFace(a_language)}) {
            const Font* font = Open(name);
            if (!font) continue;
            if (font->Has(a_character)) return font;
            // Kept for a character that no face has. It is the main face unless that one cannot be
            // read.
            if (!first) first = font;
        }
        return first;
    }

private:
    /// A face that cannot be read is reported once, and then left out.
    const Font* Open(std::string_view a_name) {
        auto found = m_fonts.find(a_name);
        // Without FreeType, null is stored and the file is not even looked for.
        if (found == m_fonts.end()) found = m_fonts.emplace(a_name, m_freeType ? Read(a_name) : nullptr).first;
        return found->second.get();
    }

    std::unique_ptr<Font> Read(std::string_view a_name) const {
        const AssetFile* file = Assets::Files().Find("fonts", a_name);
        if (!file) {
            Log::Error("The font fonts/{} is missing; its characters cannot be drawn", a_name);
            return nullptr;
        }
        try {
            std::unique_ptr<Font> font = Font::Open(m_freeType.get(), file->ReadText());
            if (!font)
                Assets::ReportBroken(
                    fmt::format("{}: is not a font that can be read; its characters cannot be drawn", file->Name()));
            return font;
        } catch (const ReadError& error) {
            Assets::ReportBroken(error.what());
            return nullptr;
        }
    }

    struct Releaser {
        void operator()(FT_Library a_library) const { FT_Done_FreeType(a_library); }
    };

    // Must stay above the fonts: members are destroyed in reverse order, and FT_Done_FreeType
    // frees any face still open, which its Font would then free again.
    std::unique_ptr<FT_LibraryRec_, Releaser> m_freeType;
    // Nothing is erased and each Font has its own allocation, so pointers given out stay good as
    // the map grows.
    std::map<std::string, std::unique_ptr<Font>, std::less<>> m_fonts;
};

} // namespace

const Font* FindFont(char32_t a_character, std::string_view a_language) {
    return EngineState<FontLibrary>().Find(a_character, a_language);
}

} // namespace Platform
