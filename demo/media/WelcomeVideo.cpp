#include "WelcomeVideo.h"

#include "Files.h"
#include "art/Canvas.h"
#include "sound/Instruments.h"
#include "sound/Mp3.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace tessarune::demo {
namespace {

constexpr QSize VIDEO_SIZE(1280, 800);
constexpr int FRAMES_PER_SECOND = 25;
constexpr int VIDEO_SECONDS = 4;

/// Eases from 0 at second `from` to 1 at second `to`.
double eased(double time, double from, double to) {
    const double t = std::clamp((time - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Amber sound bars spring up and settle, while the name rises under them.
QImage videoFrame(double time) {
    const QColor ground(0x1B1B1B);
    const QColor amber(0xFFB400);
    QImage frame(VIDEO_SIZE, QImage::Format_RGB32);
    frame.fill(ground);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.rect().center());
    const double presence = 1 - eased(time, 3.5, 3.95);

    constexpr double RESTING[] = {14, 34, 62, 92, 62, 34, 14};
    for (int bar = -3; bar <= 3; ++bar) {
        const double risen = eased(time, 0.09 * std::abs(bar), 0.6 + 0.09 * std::abs(bar));
        const double dance = 0.4 * (1 - eased(time, 1.4, 2.8)) * std::sin(7 * time + 1.9 * bar);
        const double reach = 10 + RESTING[bar + 3] * risen * (1 + dance);
        painter.fillPath(rounded({36.0 * bar - 10, -80 - reach, 20, 2 * reach}, 10),
                         blend(ground, amber, risen * presence));
    }

    const double shown = eased(time, 0.7, 1.7);
    QFont font("Roboto", -1, QFont::Light);
    font.setPixelSize(112);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QPainterPath name;
    name.addText(0, 0, font, "Tessarune");
    name.translate(-name.boundingRect().center().x(), 190 - 26 * shown);
    painter.fillPath(name, blend(ground, Qt::white, shown * presence));
    return frame;
}

Sound videoChime() {
    Sound sound{MUSIC_RATE, Samples(MUSIC_RATE * VIDEO_SECONDS), Samples(MUSIC_RATE * VIDEO_SECONDS)};
    double start = 0.05;
    for (const int pitch : {62, 69, 74, 76, 81}) {
        sound.add(playNote(Instrument::Bell, pitch, 1.6), start, 0.3f, float(start - 0.4));
        sound.add(playNote(Instrument::Pad, pitch - 12, 2.4), 0.3, 0.05f);
        start += 0.18;
    }
    sound.reverberate(0.5f);
    sound.master();
    return sound;
}

} // namespace

void writeWelcomeVideo(const QString& path) {
    const QTemporaryDir scratch;
    writeFile(scratch.filePath("chime.mp3"), encodeMp3(videoChime()));
    for (int index = 0; index < VIDEO_SECONDS * FRAMES_PER_SECOND; ++index) {
        const QString file = scratch.filePath(QString("%1.jpg").arg(index));
        if (!videoFrame(double(index) / FRAMES_PER_SECOND).save(file, nullptr, 90))
            fail("cannot write " + file);
    }

    const QStringList pipeline = {
        "multifilesrc location=%d.jpg caps=image/jpeg,framerate=" + QString::number(FRAMES_PER_SECOND) + "/1 ! jpegdec",
        // The detour through RGB brings JPEG's full range of levels down to that of video. Qt 6.4 shifts BT.709 hues.
        "! videoconvert ! video/x-raw,format=BGRx",
        "! videoconvert ! video/x-raw,format=I420,colorimetry=bt601,chroma-site=jpeg",
        // VP9, because Debian 12's libav encoders lose their time stamps and H.264 takes more packages.
        "! vp9enc deadline=1 cpu-used=8 threads=1 target-bitrate=2000000 max-quantizer=20",
        // The muxer needs the sample format, which the encoder does not announce.
        "! capssetter caps=video/x-vp9,chroma-format=4:2:0,bit-depth-luma=(uint)8,bit-depth-chroma=(uint)8",
        "! queue ! mux.",
        "filesrc location=chime.mp3 ! mpegaudioparse ! queue",
        "! mp4mux name=mux faststart=true ! filesink location=video.mp4",
    };
    QProcess encoder;
    encoder.setWorkingDirectory(scratch.path());
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    // Without --no-fault a crash waits for a debugger, and the build with it.
    encoder.start("gst-launch-1.0", QStringList{"--quiet", "--no-fault"} + pipeline.join(' ').split(' '));
    if (!encoder.waitForFinished(-1) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
        fail("gst-launch-1.0 cannot make the welcome video: " + encoder.readAll());
    writeFile(path, readFile(scratch.filePath("video.mp4")));
}

} // namespace tessarune::demo
