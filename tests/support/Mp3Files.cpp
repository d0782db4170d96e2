/*
 * Makes MP3 data in memory. A tone is computed as samples, run through LAME and then given the ID3
 * tags it asks for, while silence is one fixed frame repeated. The LAME calls depend on their
 * order: settings and tags, then the parameters, the samples, the flush, and last the description
 * frame.
 */
#include "support/Mp3Files.h"

#include <lame/lame.h>

#include <cmath>
#include <numbers>

namespace tessarune::test {
namespace {

// The default 3 s at 44100 Hz give 3000 * 44100 / 1000 = 132300 samples.
std::vector<float> sine(const Tone& tone, double frequency) {
    std::vector<float> samples(tone.length.count() * tone.rate / 1000);
    const double step = 2 * std::numbers::pi * frequency / tone.rate;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(tone.amplitude * std::sin(step * static_cast<double>(i)));
    return samples;
}

/// What one of LAME's functions writes into a buffer.
QByteArray written(qsizetype room, const auto& write) {
    // The count that `write` returns becomes the length, so the room must hold the whole output.
    QByteArray bytes(room, Qt::Uninitialized);
    return bytes.first(static_cast<qsizetype>(write(reinterpret_cast<uchar*>(bytes.data()), static_cast<int>(room))));
}

void setTags(lame_t lame, const Tone& tone) {
    id3tag_init(lame);
    id3tag_add_v2(lame);
    id3tag_set_title(lame, tone.tags.songName.toLatin1().constData());
    id3tag_set_artist(lame, tone.tags.artist.toLatin1().constData());
    id3tag_set_album(lame, tone.tags.album.toLatin1().constData());
    id3tag_set_genre(lame, tone.tags.genre.toLatin1().constData());
    // Otherwise the encoder would put tags into the stream itself, whatever `id3` says. It has to
    // be set before lame_init_params().
    lame_set_write_id3tag_automatic(lame, false);
}

} // namespace

QByteArray toneMp3(const Tone& tone) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    const lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, tone.rate);
    lame_set_out_samplerate(lame, tone.rate);
    lame_set_num_channels(lame, tone.mono ? 1 : 2);
    lame_set_VBR(lame, tone.variableBitRate ? vbr_default : vbr_off);
    // At lower bit rates the encoder turns the level down a little.
    lame_set_brate(lame, tone.rate >= 32000 ? 256 : 64);
    lame_set_quality(lame, 7);
    setTags(lame, tone);
    lame_init_params(lame);

    const std::vector<float> left = sine(tone, tone.frequency);
    const std::vector<float> right = tone.rightFrequency ? sine(tone, *tone.rightFrequency) : left;
    constexpr qsizetype SPARE = 16 << 10;
    // Two bytes a sample and the spare are more than LAME's worst case of 1.25 bytes a sample and
    // 7200.
    QByteArray frames = written(std::ssize(left) * 2 + SPARE, [&](uchar* into, int room) {
        return lame_encode_buffer_ieee_float(lame, left.data(), right.data(), static_cast<int>(left.size()), into,
                                             room);
    });
    frames += written(SPARE, std::bind_front(lame_encode_flush, lame));
    // LAME reserves the first frame for this description and can only fill it in after the flush.
    // It has to be replaced before an ID3v2 tag moves the frames away from offset 0.
    const QByteArray description = written(SPARE, std::bind_front(lame_get_lametag_frame, lame));
    frames.replace(0, description.size(), description);

    if (tone.id3 & Tone::V2)
        frames.prepend(written(SPARE, std::bind_front(lame_get_id3v2_tag, lame)));
    if (tone.id3 & Tone::V1)
        frames.append(written(SPARE, std::bind_front(lame_get_id3v1_tag, lame)));
    return frames;
}

// 25 ms give (25 + 23) / 24 = 2 frames, 48 bytes; a length of 0 gives no bytes.
QByteArray silentMp3(Milliseconds length) {
    // MPEG 2 layer III at 8 kbit/s, 24 kHz, mono: a frame has 24 bytes.
    return QByteArray("\xFF\xF3\x14\xC0").leftJustified(24, '\0').repeated((length + 23ms) / 24ms);
}

} // namespace tessarune::test
