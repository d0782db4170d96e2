/*
 * Holds the tune recipes as one constant table and hands out a view of it. A recipe is pure data:
 * tempo, key, two four-chord progressions, two instruments, four step patterns and a room amount.
 * Nothing is computed or copied when a caller asks for them.
 */
#include "sound/Moods.h"

namespace tessarune::demo {

// The table is static, so the span stays valid for the whole run. Rows are filled by position:
// verse and chorus, or lead and accompaniment, share a type and would swap without a compile
// error. Key 60 in major with degrees 0, 4, 5, 3 gives the roots C, G, A, F. A pattern has one
// character a step, so the club's snare, which falls on a kick, is written among the cymbals.
std::span<const Mood> moods() {
    using enum Instrument;
    // clang-format off
    static constexpr Mood MOODS[] = {
        {"sunny", "midtempo", 108, 60, false, false, 0, {0, 4, 5, 3}, {3, 0, 4, 4}, Marimba, Guitar,
         "x--x--x-x--x--x-", "1--1--5-1--1--5-", "k...s..kk...s...", "h.h.h.h.h.h.h.hh", 0.22f},
        {"lounge", "downtempo", 86, 63, false, true, 0.3, {3, 2, 1, 0}, {1, 4, 0, 5}, Guitar, ElectricPiano,
         "x-----x---..x---", "1-----1-..5-1---", "k...r..k..k.r...", "h.h.h.h.h.h.h.h.", 0.34f},
        {"swing", "midtempo", 118, 58, false, true, 0.62, {1, 4, 0, 5}, {3, 2, 1, 4}, ElectricPiano, Piano,
         "x---..x-----....", "1---3---5---3---", "....r.......r...", "o...h.h.o...h.h.", 0.24f},
        {"bossa", "midtempo", 124, 57, true, true, 0, {3, 6, 2, 5}, {0, 3, 6, 2}, Flute, Guitar,
         "x--x--x---x--x--", "1-----5-5-----1-", "k..r..r.k.r..r..", "h.hhh.hhh.hhh.hh", 0.24f},
        {"club", "uptempo", 124, 57, true, true, 0, {0, 5, 2, 6}, {5, 6, 0, 0}, Synth, Piano,
         "x-.x-.x-..x-.x-.", "..1-..1-..1-.18-", "k...k...k...k...", "h.o.s.o.h.o.s.oh", 0.26f},
        {"zen", "lovetempo", 66, 62, false, false, 0, {0, 5, 3, 0}, {5, 3, 0, 4}, Flute, Bell,
         "1---5---8---5---", "1---------------", "", "", 0.55f},
        {"groove", "uptempo", 112, 62, true, true, 0.12, {0, 0, 3, 3}, {5, 4, 3, 4}, Organ, ElectricPiano,
         "x-..x..x-.x...x.", "1-.1..8..1.5-.7.", "k...s..k.k..s...", "h.hhh.h.h.hhh.o.", 0.16f},
        {"drive", "uptempo", 132, 64, true, false, 0, {0, 5, 2, 6}, {2, 6, 5, 5}, Guitar, Organ,
         "x-----x-----x-x-", "1-1-1-1-1-1-5-1-", "k...s...k.k.s...", "h.h.h.h.h.h.h.o.", 0.2f},
        {"nocturne", "lovetempo", 76, 60, true, false, 0, {0, 5, 2, 6}, {3, 0, 5, 4}, Piano, Piano,
         "1-5-8-5-3-5-8-5-", "1-------5-------", "", "", 0.45f},
        {"sparkle", "downtempo", 98, 65, false, false, 0.4, {0, 5, 1, 4}, {3, 0, 1, 4}, Bell, Piano,
         "1---x---5---x---", "1---....5---....", "k.......k.......", "h.h.o.h.h.h.o.h.", 0.36f},
    };
    // clang-format on
    return MOODS;
}

} // namespace tessarune::demo
