/*
 * Measures and reads ID3 tags, version 2 through mpg123 and version 1 by fixed positions. Bytes
 * that do not begin as the tag should give a size of 0 or empty texts.
 */
#include "platform/audio/Id3.h"

#include <mpg123.h>

#include <memory>

namespace tessarune::Id3 {
namespace {

/// A tag's size is written in four bytes of seven bits each.
constexpr int SIZE_AT = 6;
constexpr int SIZE_BYTES = 4;

QString textOf(const mpg123_string* text) {
    return text && text->fill ? QString::fromUtf8(text->p).trimmed() : QString();
}

QString textOf(QByteArrayView field) {
    // A text that fills its field has no closing zero, so the search is bounded by the field.
    return QString::fromLatin1(field.first(qstrnlen(field.data(), field.size()))).trimmed();
}

} // namespace

qsizetype v2Size(QByteArrayView bytes) {
    if (bytes.size() < V2_HEADER_SIZE || !bytes.startsWith("ID3"))
        return 0;
    qsizetype size = 0;
    for (const uchar byte : bytes.sliced(SIZE_AT, SIZE_BYTES)) {
        if (byte & 0x80)
            return 0;
        // Size bytes 0, 0, 2, 1 give 2 × 128 + 1 = 257, and 267 with the header.
        size = size << 7 | byte;
    }
    return V2_HEADER_SIZE + size;
}

SoundTags readV2(QByteArray tag) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> reader(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!reader || tag.size() < V2_HEADER_SIZE)
        return {};
    // The size is rewritten to what is really there, so mpg123 does not wait for bytes beyond a
    // cut.
    const qsizetype size = tag.size() - V2_HEADER_SIZE;
    for (int i = 0; i < SIZE_BYTES; ++i)
        tag[SIZE_AT + i] = static_cast<char>(size >> 7 * (SIZE_BYTES - 1 - i) & 0x7F);
    // Room for the footer that a tag may announce.
    tag.append(V2_HEADER_SIZE, '\0');

    mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(reader.get());
    mpg123_feed(reader.get(), reinterpret_cast<const uchar*>(tag.constData()), tag.size());
    // This finds no sound, but reads the tag on its way.
    mpg123_framebyframe_next(reader.get());
    mpg123_id3v2* read = nullptr;
    if (mpg123_id3(reader.get(), nullptr, &read) != MPG123_OK || !read)
        return {};
    // The texts are copied here because they belong to the reader, which goes on return.
    return {textOf(read->title), textOf(read->artist), textOf(read->album), textOf(read->genre)};
}

SoundTags readV1(QByteArrayView tail) {
    if (tail.size() != V1_SIZE || !tail.startsWith("TAG"))
        return {};
    constexpr uchar NO_GENRE = 255;
    // Unsigned, since a signed char would turn 255 into -1 and miss the test.
    const uchar genre = tail.back();
    return {textOf(tail.sliced(3, 30)), textOf(tail.sliced(33, 30)), textOf(tail.sliced(63, 30)),
            genre == NO_GENRE ? QString() : QString::number(genre)};
}

} // namespace tessarune::Id3
