/*
 * Turns samples into a bare run of MP3 frames, and builds the ID3 tag that can precede them. The
 * two results are independent byte arrays, and joining them is up to the caller.
 */
#include "sound/Mp3.h"

#include "Files.h"

#include <lame/lame.h>

#include <memory>

namespace tessarune::demo {
namespace {

// Big-endian, with only the low `bitsPerByte` bits of each byte used. The size 300 gives 0, 0, 1,
// 44 with 8 bits and 0, 0, 2, 44 with 7.
QByteArray sizeField(qsizetype size, int bitsPerByte) {
    QByteArray bytes;
    for (int byte = 3; byte >= 0; --byte)
        bytes += char((size >> (byte * bitsPerByte)) & ((1 << bitsPerByte) - 1));
    return bytes;
}

QByteArray textFrame(const char* name, const QString& text) {
    if (text.isEmpty())
        return {};
    QByteArray body = "\x01\xFF\xFE"; // UTF-16, little-endian
    for (QChar character : text)
        body.append(char(character.cell())).append(char(character.row()));
    // The size counts the encoding byte and byte-order mark but not the ten bytes of name, size
    // and flags: the text "AB" gives 3 + 4 = 7.
    return name + sizeField(body.size(), 8) + QByteArray(2, 0) + body;
}

} // namespace

QByteArray encodeMp3(const Sound& sound) {
    const bool mono = sound.right.empty();
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sound.rate);
    lame_set_out_samplerate(lame.get(), sound.rate);
    lame_set_num_channels(lame.get(), mono ? 1 : 2);
    lame_set_brate(lame.get(), mono ? 48 : 192);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        fail("LAME refuses its settings");

    const int count = int(sound.left.size());
    const int room = count * 5 / 4 + 14400; // LAME's worst case, with the flush
    QByteArray bytes(room, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body = lame_encode_buffer_ieee_float(lame.get(), sound.left.data(),
                                                   (mono ? sound.left : sound.right).data(), count, out, room);
    // A negative `body` is an error code and must not serve as an offset, so it goes straight to
    // the check below. The flush writes the frames LAME still holds.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (tail < 0)
        fail("LAME cannot encode a sound");
    return bytes.first(body + tail);
}

QByteArray id3Tag(const QString& title, const QString& artist, const QString& album, int year) {
    const QByteArray frames = textFrame("TIT2", title) + textFrame("TPE1", artist) + textFrame("TALB", album) +
                              textFrame("TYER", year ? QString::number(year) : QString());
    // The length is explicit because the header contains zero bytes. The tag's size has 7 bits a
    // byte, unlike the frames' sizes, and leaves out this ten-byte header.
    return QByteArray("ID3\x03\x00\x00", 6) + sizeField(frames.size(), 7) + frames;
}

} // namespace tessarune::demo
