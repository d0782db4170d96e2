/*
 * Keeps a password apart from what its field displays. While a stored one is held, `text` gives
 * dots, and `edit` compares the new text with them through `insertedBy` to keep just what was
 * typed.
 */
#include "views/base/PasswordInput.h"

#include <algorithm>

namespace tessarune {
namespace {

const QString STORED_DOTS(8, QChar(0x2022));

} // namespace

QString PasswordInput::text() const {
    return stored_ ? STORED_DOTS : value_;
}

void PasswordInput::holdStored(const QString& password) {
    value_ = password;
    stored_ = !password.isEmpty();
    emit changed();
}

void PasswordInput::clear() {
    holdStored({});
}

void PasswordInput::edit(const QString& text) {
    const QString typed = stored_ ? insertedBy(STORED_DOTS, text) : text;
    // Over a stored password no edit is skipped: deleting one dot types nothing, and so empties
    // the value.
    if (!stored_ && typed == value_)
        return;
    value_ = typed;
    stored_ = false;
    emit changed();
}

QString insertedBy(QStringView before, QStringView after) {
    const auto sharedLength = [](auto from, auto to, auto otherFrom, auto otherTo) {
        return static_cast<qsizetype>(std::mismatch(from, to, otherFrom, otherTo).first - from);
    };
    // From "aa" to "aaa" the start shares 2, which caps the end at 0 and leaves one "a".
    const qsizetype start = sharedLength(after.begin(), after.end(), before.begin(), before.end());
    // What the end shares may not reach back into what the start does.
    const qsizetype end = std::min(std::min(after.size(), before.size()) - start,
                                   sharedLength(after.rbegin(), after.rend(), before.rbegin(), before.rend()));
    return after.sliced(start, after.size() - start - end).toString();
}

} // namespace tessarune
