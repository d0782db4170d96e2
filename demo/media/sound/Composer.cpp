/*
 * Composes a tune from a mood and mixes it into one stereo sound. Time is counted in steps, 16 to
 * a bar, and text patterns say on which steps notes start and how long they last. perform() lays
 * down harmony, melody and a closing chord, adds the room, then the rhythm, and masters the
 * result. Its random choices come from fixed seeds, so the same mood gives the same tune.
 */
#include "sound/Composer.h"

#include "Dice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tessarune::demo {
namespace {

constexpr int BAR = 16;
constexpr int SECTION = 4 * BAR;
constexpr double SHORTEST_SECONDS = 38;
constexpr double RING_OUT_SECONDS = 3;

// One character per step: x starts a note, - holds it and . is silent. Each pattern must be 16
// long, as a longer one would run into the next bar.
constexpr std::string_view CALLS[] = {"x--x--x-x---x-x-", "x---x-x-x--x--x-", "..x-x-x-x-----x-", "x-x-x--x--x-x---"};
constexpr std::string_view ANSWERS[] = {"x-----x-x-----..", "x--x--x-------..", "x---x---x-------"};
constexpr std::string_view LAST_BAR = "x-----------....";

/// Calls `play(step, length, symbol)` for each note of a pattern.
void forEachNote(std::string_view pattern, const auto& play) {
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.' || pattern[step] == '-')
            continue;
        // In "x--x" the first note ends at 3 and so lasts 3 steps. When nothing but holds follow,
        // the search returns npos, and min() cuts that to the pattern's end.
        const std::size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
        play(int(step), int(end - step), pattern[step]);
    }
}

/// The octave of `pitch` that lies at or just above `lowest`.
int foldedAbove(int lowest, int pitch) {
    // The remainder of a negative number is negative in C++, hence the added 12. From 55, pitch 45
    // gives -10, then 2, and so 57.
    return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

// Good for one performance, since perform() moves the finished sound out. It keeps only a
// reference to the mood, which must outlive it.
class Band {
public:
    // A step is a quarter of a beat, so 60 / 4 = 15 over the tempo: 0.125 seconds at 120 beats per
    // minute.
    explicit Band(const Mood& mood)
        : mood_(mood), stepSeconds_(15 / mood.beatsPerMinute), seed_(mood.key * 1000 + int(mood.beatsPerMinute)) {}

    Sound perform() {
        // Rounds up to whole sections. At 120 beats a section lasts 8 seconds, 38 / 8 = 4.75
        // becomes 5, and the sound gets 40 + 3 seconds.
        const int sections = int(std::ceil(SHORTEST_SECONDS / (SECTION * stepSeconds_)));
        const auto length = std::size_t((sections * SECTION * stepSeconds_ + RING_OUT_SECONDS) * MUSIC_RATE);
        sound_ = {MUSIC_RATE, Samples(length), Samples(length)};

        for (int section = 0; section < sections; ++section)
            playHarmony(section);
        const int end = sections * SECTION;
        playChord(mood_.accompaniment, 0, end, BAR, 0.2f, -0.3f);
        play(mood_.lead, mood_.key + 12, end, BAR, 0.3f, 0.2f);
        sound_.reverberate(mood_.room);

        // Bass and drums join after the room, which would only muddy them.
        for (int bar = 0; bar < 4 * sections; ++bar)
            playRhythm(bar);
        play(Instrument::Bass, foldedAbove(34, mood_.key), end, BAR, 0.34f, 0);
        sound_.master();
        return std::move(sound_);
    }

private:
    // Sections go verse, verse, chorus, chorus and round again.
    static bool isChorus(int section) { return section % 4 >= 2; }

    int chordOf(int bar) const { return (isChorus(bar / 4) ? mood_.chorus : mood_.verse)[bar % 4]; }

    // Degrees count from 0 and run on past the octave: 9 is 12 semitones plus entry 2 of the
    // scale. A negative degree would index before the table.
    int pitchOf(int degree) const {
        constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
        constexpr int MINOR[] = {0, 2, 3, 5, 7, 8, 10};
        return mood_.key + 12 * (degree / 7) + (mood_.minor ? MINOR : MAJOR)[degree % 7];
    }

    /// The note `symbol` of the chord on `degree`, with the chord's root just above `lowest`.
    int chordNote(int degree, char symbol, int lowest) const {
        // Only the root is folded, and the other notes keep their distance above it. For key 60 in
        // major, degree 4 is 67, folded from 50 to 55, so symbol 3 gives 55 + 4 = 59.
        return foldedAbove(lowest, pitchOf(degree)) + pitchOf(degree + symbol - '1') - pitchOf(degree);
    }

    double timeOf(int step) const {
        // Delays the middle of each beat by the full swing and the steps beside it by half. A
        // swing of 0.3 puts the steps at 0, 1.15, 2.3 and 3.15.
        constexpr double SWUNG[] = {0, 0.5, 1, 0.5};
        return (step + mood_.swing * SWUNG[step % 4]) * stepSeconds_;
    }

    void play(Instrument instrument, int pitch, int step, int length, float level, float pan, double late = 0) {
        // A note is rendered once for each instrument, pitch and length, then reused. Loudness,
        // pan and delay are left out of the key because they apply only when it is mixed in.
        Samples& note = notes_[{instrument, pitch, length}];
        if (note.empty())
            note = playNote(instrument, pitch, length * stepSeconds_);
        sound_.add(note, timeOf(step) + late, level * float(touch_.between(0.85, 1)), pan);
    }

    void playChord(Instrument instrument, int degree, int step, int length, float level, float pan) {
        for (int voice = 0; voice < (mood_.sevenths ? 4 : 3); ++voice) {
            // Stacks every other degree and folds each voice into the octave from 55, so chords
            // change without wide leaps. Voices enter 6 ms apart, like a light strum.
            const int pitch = foldedAbove(55, pitchOf(degree + 2 * voice));
            play(instrument, pitch, step, length, level, pan + 0.15f * float(voice - 1), 0.006 * voice);
        }
    }

    void playHarmony(int section) {
        for (int bar = 4 * section; bar < 4 * section + 4; ++bar) {
            forEachNote(mood_.chords, [&](int step, int length, char symbol) {
                if (symbol == 'x')
                    playChord(mood_.accompaniment, chordOf(bar), bar * BAR + step, length, 0.15f, -0.35f);
                else
                    play(mood_.accompaniment, chordNote(chordOf(bar), symbol, 50), bar * BAR + step, length + 2, 0.22f,
                         -0.35f);
            });
            playChord(Instrument::Pad, chordOf(bar), bar * BAR, BAR, isChorus(section) ? 0.085f : 0.045f, 0.35f);
        }
        playMelody(section);
    }

    /// A call, its answer, the call again and a long note. Verses share one melody and choruses another, so the tune
    /// can be hummed; the opening leaves out its first half.
    void playMelody(int section) {
        // Seeded afresh in each section, which is what makes all verses pick one pair of patterns
        // and all choruses another.
        Dice dice(seed_ + isChorus(section));
        const std::string_view call = dice.pick(CALLS);
        const std::string_view phrase[] = {call, dice.pick(ANSWERS), call, LAST_BAR};
        // Higher keys start from a lower degree to keep the lead in a similar range: in verses,
        // key 57 gives 8 and key 63 gives 6.
        const int centre = (isChorus(section) ? 10 : 8) - (mood_.key - 57) / 3;
        int degree = centre;
        for (int bar = 4 * section; bar < 4 * section + 4; ++bar) {
            // Depends on bar % 2, so both calls of a section draw from the same series of ups and
            // downs.
            Dice contour(seed_ + 10 * isChorus(section) + bar % 2);
            forEachNote(phrase[bar % 4], [&](int step, int length, char) {
                // From two below the centre the tune must rise, and from three above it must fall;
                // in between, chance decides.
                const bool up = degree <= centre - 2 || (degree < centre + 3 && contour.chance(0.5));
                const int direction = up ? 1 : -1;
                degree += direction;
                // Goes on in the same direction until a note fits. This ends soon, as chord notes
                // lie at most three degrees apart.
                while (!fits(degree, chordOf(bar), length > 2 || step % 8 == 0))
                    degree += direction;
                // The first two bars are silent, but `degree` still moves through them and sets
                // where the third begins.
                if (bar >= 2)
                    play(mood_.lead, pitchOf(degree), bar * BAR + step, length, 0.34f, 0.15f);
            });
        }
    }

    /// A stressed note belongs to the chord; a passing one may also be any note of the key's pentatonic scale.
    bool fits(int degree, int chord, bool stressed) const {
        // Counts degrees above the chord's root within an octave: 0, 2 and 4 are its root, third
        // and fifth. Adding 7 keeps the remainder from going negative when the chord lies above
        // the note.
        const int interval = (degree + 7 - chord) % 7;
        const bool pentatonic = mood_.minor ? degree % 7 != 1 && degree % 7 != 5 : degree % 7 != 3 && degree % 7 != 6;
        return interval == 0 || interval == 2 || interval == 4 || (!stressed && pentatonic);
    }

    void playRhythm(int bar) {
        forEachNote(mood_.bass, [&](int step, int length, char symbol) {
            play(Instrument::Bass, chordNote(chordOf(bar), symbol, 34), bar * BAR + step, length, 0.3f, 0);
        });
        const auto strike = [&](int step, int, char symbol) {
            // A letter's place in this string is the value of its Drum, so both must keep the same
            // order. Patterns may hold no other letters, because find() would return npos.
            const auto drum = Drum(std::string_view("ksrho").find(symbol));
            Samples& samples = drums_[drum];
            if (samples.empty())
                samples = playDrum(drum);
            const float accent = step % 4 == 0 ? 0.5f : 0.38f;
            sound_.add(samples, timeOf(bar * BAR + step), accent * float(touch_.between(0.85, 1)),
                       drum >= Drum::Hat ? 0.3f : 0);
        };
        forEachNote(mood_.cymbals, strike);
        // Drums wait for the third bar, where the melody enters too; bass and cymbals play from
        // the start.
        if (bar >= 2)
            forEachNote(mood_.drums, strike);
    }

    const Mood& mood_;
    const double stepSeconds_;
    const int seed_;
    Dice touch_{7}; ///< No two notes are played quite as loud.
    Sound sound_;
    std::map<std::tuple<Instrument, int, int>, Samples> notes_;
    std::map<Drum, Samples> drums_;
};

} // namespace

Sound compose(const Mood& mood) {
    return Band(mood).perform();
}

} // namespace tessarune::demo
