#pragma once

#include <vector>

namespace tessarune::demo {

class Canvas;

/// One subject, painted differently for each palette and seed.
struct Motif {
    const char* name;
    void (*paint)(Canvas&);
};

using Motifs = std::vector<Motif>;

Motifs landscapeMotifs();
Motifs skyMotifs();
Motifs patternMotifs();
Motifs musicMotifs();
Motifs stillLifeMotifs();

} // namespace tessarune::demo
