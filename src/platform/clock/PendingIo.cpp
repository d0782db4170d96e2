/*
 * Each living instance is listed by address in one static vector, which is searched for one whose
 * last progress is recent enough.
 */
#include "platform/clock/PendingIo.h"

#include <algorithm>
#include <vector>

namespace tessarune {
namespace {

// Being local to the function, the list is built on first use.
std::vector<const PendingIo*>& pending() {
    static std::vector<const PendingIo*> all;
    return all;
}

} // namespace

PendingIo::PendingIo() {
    progressed();
    pending().push_back(this);
}

PendingIo::~PendingIo() {
    std::erase(pending(), this);
}

void PendingIo::progressed() {
    lastProgress_ = std::chrono::steady_clock::now();
}

bool PendingIo::isAnyAlive(Patience patience) {
    return std::ranges::any_of(pending(), [patience](const PendingIo* io) {
        return std::chrono::steady_clock::now() - io->lastProgress_ < patience;
    });
}

} // namespace tessarune
