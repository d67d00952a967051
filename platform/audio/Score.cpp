/*
 * Turns the words of a recipe into notes with a start, a length and a pitch. Arrange reads the
 * chords first, since they decide whether the sound loops, how long a loop is and what digits and
 * "*" mean. Each track is then checked before it is arranged, because the arrangement and the
 * later rendering divide by its values and index by its bars. Whatever breaks a rule ends the
 * reading with a ReadError.
 */
#include "platform/audio/Score.h"

#include "platform/core/JsonNode.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

namespace Platform {
namespace {

/// Pitches in hertz.
using Chord = std::vector<float>;

constexpr float LongestSound = 180;
constexpr float RoomTail = 0.5f;
constexpr float AudibleEchoes = 3;

void Require(bool a_holds, std::string_view a_rule) {
    if (!a_holds) throw ReadError(std::string(a_rule));
}

std::vector<std::string> Words(const std::vector<std::string>& a_lines) {
    std::vector<std::string> words;
    for (const std::string& line : a_lines) {
        std::istringstream stream(line);
        for (std::string word; stream >> word;)
            if (word != "|") words.push_back(word);
    }
    return words;
}

float ReadPitch(std::string_view a_name) {
    // A letter's place in this string is its semitone above C: D is at 2, F at 5 and B at 11.
    constexpr std::string_view Scale = "C D EF G A B";
    const bool altered = a_name.size() == 3 && (a_name[1] == '#' || a_name[1] == 'b');
    // The length is tested first, so an empty name, as in "C4+", is refused before its letters are
    // looked at.
    if ((a_name.size() != 2 && !altered) || Scale.find(a_name[0]) == Scale.npos || a_name.back() < '0' ||
        a_name.back() > '8')
        throw ReadError(fmt::format("\"{}\" is not a note", a_name));
    // "F#4" gives 5 + 48 + 1 = 54, three semitones below A4 and so about 370 Hz. "Cb4" gives 47,
    // the same as "B3".
    int semitone = static_cast<int>(Scale.find(a_name[0])) + 12 * (a_name.back() - '0');
    if (altered) semitone += a_name[1] == '#' ? 1 : -1;
    constexpr int A4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

Chord ReadChord(std::string_view a_word) {
    Chord chord;
    for (const std::string_view name : Split(a_word, '+')) chord.push_back(ReadPitch(name));
    return chord;
}

Chord ReadWord(std::string_view a_word, const SoundTrack& a_track, const Chord& a_barChord) {
    // Neither starts a note; ArrangeTrack does the holding for "-".
    if (a_word == "." || a_word == "-") return {};
    if (a_word == "x") return {a_track.hz};
    const bool digit = a_word.size() == 1 && a_word[0] >= '1' && a_word[0] <= '9';
    if (!digit && a_word != "*") return ReadChord(a_word);
    Require(!a_barChord.empty(), "a digit or \"*\" needs chords");
    if (!digit) return a_barChord;
    const auto tone = static_cast<std::size_t>(a_word[0] - '1');
    // Digits beyond the chord's size go on an octave higher: "5" on a chord of three is index 4,
    // hence the second tone, doubled in frequency.
    return {std::ldexp(a_barChord[tone % a_barChord.size()], static_cast<int>(tone / a_barChord.size()))};
}

std::vector<Score::Note> ArrangeTrack(const SoundRecipe& a_recipe, const SoundTrack& a_track,
                                      const std::vector<Chord>& a_chords) {
    const float transposition = std::exp2(a_track.transpose / 12);
    const std::vector<std::string> words = Words(a_track.notes);
    if (words.empty()) return {{a_track.delay, a_track.attack + a_track.decay, a_track.hz * transposition}};

    const int bars = static_cast<int>(a_chords.size());
    // Without chords CheckTrack admits only bar 0, so the words start at step 0 and are played
    // through once.
    const int first = a_track.fromBar * SoundRecipe::StepsPerBar;
    const int end = bars == 0 ? static_cast<int>(words.size()) * a_track.every
                              : (a_track.toBar > 0 ? a_track.toBar : bars) * SoundRecipe::StepsPerBar;
    const float wordLength = static_cast<float>(a_track.every) * a_recipe.step;
    const Chord noChord;

    std::vector<Score::Note> notes;
    // Index of the first note that a "-" would lengthen.
    std::size_t firstSounding = 0;
    for (int step = first; step < end; step += a_track.every) {
        // Counts from `fromBar`, so the words begin anew there and repeat as often as the range
        // needs.
        const std::string& word = words[(step - first) / a_track.every % words.size()];
        // Lengthens the notes of the last word. After "C4+E4 - -" both notes last three words;
        // after a rest `firstSounding` equals the size, and "-" holds nothing.
        if (word == "-")
            for (Score::Note& note : notes | std::views::drop(firstSounding)) note.held += wordLength;
        else
            firstSounding = notes.size();
        // Odd steps come late: with a step of 0.06 s and a swing of 0.5, step 3 starts at 0.21 s.
        // When `every` is even no odd step occurs, and swing changes nothing.
        const float start =
            a_track.delay + (static_cast<float>(step) + (step % 2 ? a_recipe.swing : 0)) * a_recipe.step;
        for (float hz : ReadWord(word, a_track, bars == 0 ? noChord : a_chords[step / SoundRecipe::StepsPerBar]))
            notes.push_back({start, wordLength, hz * transposition});
    }
    return notes;
}

// The comparisons are written so that a value that is not a number fails them too.
void CheckTrack(const SoundTrack& a_track, int a_bars) {
    // RenderNote divides by these times.
    for (float time : {a_track.attack, a_track.decay, a_track.release, a_track.sweepTime, a_track.cutoffTime})
        Require(time > 0 && time < LongestSound, "attack, decay, release, sweepTime and cutoffTime must be above 0");
    Require(a_track.delay >= 0 && a_track.delay < LongestSound, "delay is out of range");
    // At 0 the loop over the steps would not advance.
    Require(a_track.every >= 1 && a_track.every <= 256, "every must be 1 to 256");
    Require(a_track.hz > 0 && a_track.resonance > 0, "hz and resonance must be above 0");
    // Keeps the chord index in ArrangeTrack within bounds; without chords both must be 0.
    for (int bar : {a_track.fromBar, a_track.toBar})
        Require(bar >= 0 && bar <= a_bars, "fromBar and toBar must lie within the chords");
}

float EndOf(const Score::Line& a_line, float a_echoDelay) {
    float end = 0;
    for (const Score::Note& note : a_line.notes) end = std::max(end, note.start + note.held + a_line.track.release);
    // The two tails overlap, so the longer counts. At a step of 0.06 s the echo delay is 0.18 s,
    // and its tail of 0.54 s outlasts the room's 0.5 s.
    return end +
           std::max(a_line.track.echo > 0 ? AudibleEchoes * a_echoDelay : 0, a_line.track.room > 0 ? RoomTail : 0);
}

} // namespace

Score Score::Arrange(const SoundRecipe& a_recipe) {
    Require(!a_recipe.tracks.empty(), "a sound needs tracks");
    Require(a_recipe.step >= 0.001f && a_recipe.step <= 10, "step must be 0.001 to 10");
    Require(a_recipe.swing >= 0 && a_recipe.swing < 1, "swing must be 0 to 1");
    std::vector<Chord> chords;
    for (const std::string& word : Words(a_recipe.chords)) chords.push_back(ReadChord(word));

    // The chords alone set a loop's length: four bars at a step of 0.06 s make 4 * 16 * 0.06 =
    // 3.84 s. Without chords it starts at 0 and grows with the lines.
    Score score{.length = static_cast<float>(chords.size() * SoundRecipe::StepsPerBar) * a_recipe.step,
                .echoDelay = EchoSteps * a_recipe.step,
                .loudness = a_recipe.loudness,
                .loops = !chords.empty()};
    for (const SoundTrack& track : a_recipe.tracks) {
        CheckTrack(track, static_cast<int>(chords.size()));
        score.lines.push_back({track, ArrangeTrack(a_recipe, track, chords)});
        if (!score.loops) score.length = std::max(score.length, EndOf(score.lines.back(), score.echoDelay));
    }
    // Comes last because the length of a sound without chords is known only once its lines are
    // arranged.
    Require(score.length <= LongestSound, "a sound may last three minutes at most");
    return score;
}

} // namespace Platform
