/*
 * Keeps ticked and offered boxes as two sets of bits, both changed through assign(), which signals
 * real changes only.
 */
#include "views/popups/filters/FilterBoxes.h"

namespace tessarune {

QStringList FilterBoxes::tickedOf(std::initializer_list<Word> words) const {
    QStringList ticked;
    for (const Word& word : words) {
        if (isTicked(word.box))
            ticked.append(word.text);
    }
    return ticked;
}

void FilterBoxes::toggle(Box box) {
    setTicked(box, !isTicked(box));
    emit change();
}

void FilterBoxes::assign(int& boxes, Box box, bool included) {
    // With 0x02 set, adding Vocal (0x10) gives 0x12, and removing it gives 0x02 again.
    const int wanted = included ? boxes | box : boxes & ~box;
    if (std::exchange(boxes, wanted) != wanted)
        emit boxesChanged();
}

} // namespace tessarune
