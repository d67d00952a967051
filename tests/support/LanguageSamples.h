#pragma once

#include <array>
#include <utility>

namespace Tests {

/// A language code and a line with that language's hard letters, for each language of the game. Each is drawn from the
/// spans that the fonts always keep, whatever the texts say: of Chinese that is its punctuation and the full-width
/// forms, of Japanese the kana too, and of Korean the letters without their syllables.
inline constexpr std::array<std::pair<const char*, const char*>, 13> LanguageSamples{{
    {"EN", "Quickly jump over the waves!"},
    {"RU", "Съешь ещё этих мягких булок"},
    {"TR", "Dağın ışığı İstanbul’da söndü"},
    {"ES", "¿Quién ganó mañana? ¡Tú!"},
    {"PT", "A missão do esquadrão começou"},
    {"ID", "Pasukan siap bertempur"},
    {"FR", "L’équipe a du cœur, ça y est"},
    {"JA", "なかまをたすけて、ボスをすぐにたおせ！"},
    {"IT", "Perché la città è più là"},
    {"DE", "Größte Stärke für den Trupp"},
    {"HI", "क्षेत्र के दुश्मनों को हराकर शक्ति पाएँ"},
    {"ZH", "《ＱＥＬＶＡＲ》：１２３，ＧＯ！"},
    {"KO", "ㄱㄴㄷㄹ ㅁㅂㅅ ㅏㅑㅓㅕ!"},
}};

} // namespace Tests
