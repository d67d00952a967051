#pragma once

#include <array>
#include <utility>

namespace Tests {

/// A language code and a line with that language's hard letters, for each language of the game. The ideographs and
/// Hangul are among those that the game's texts use, since its fonts have no others.
inline constexpr std::array<std::pair<const char*, const char*>, 13> LanguageSamples{{
    {"EN", "Quickly jump over the waves!"},
    {"RU", "Съешь ещё этих мягких булок"},
    {"TR", "Dağın ışığı İstanbul’da söndü"},
    {"ES", "¿Quién ganó mañana? ¡Tú!"},
    {"PT", "A missão do esquadrão começou"},
    {"ID", "Pasukan siap bertempur"},
    {"FR", "L’équipe a du cœur, ça y est"},
    {"JA", "仲間を助けて、ボスをすぐに倒せ！"},
    {"IT", "Perché la città è più là"},
    {"DE", "Größte Stärke für den Trupp"},
    {"HI", "क्षेत्र के दुश्मनों को हराकर शक्ति पाएँ"},
    {"ZH", "救出队员，击败首领！"},
    {"KO", "동료를 구하고 보스를 물리치세요!"},
}};

} // namespace Tests
