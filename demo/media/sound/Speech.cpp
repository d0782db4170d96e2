/*
 * Builds a mono announcement: bell notes, a pause, then synthesised speech. The speech is made
 * first, because its length and sample rate decide the size and rate of the whole sound. The
 * synthesiser delivers its samples through a callback, which finds the target vector in the
 * event's user data.
 */
#include "sound/Speech.h"

#include "Files.h"
#include "sound/Instruments.h"

#include <espeak-ng/speak_lib.h>

namespace tessarune::demo {
namespace {

int collectSpeech(short* wave, int count, espeak_EVENT* events) {
    auto& samples = *static_cast<Samples*>(events->user_data);
    for (int i = 0; i < count; ++i)
        samples.push_back(float(wave[i]) / 32768);
    // Zero tells espeak-ng to go on; 1 would stop the synthesis.
    return 0;
}

Sound speak(const QString& text, const QString& langue) {
    // Static, so the library is initialised once, on the first call, and later calls reuse the
    // rate.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    const char* voice = langue == "francais" ? "fr+f3" : langue == "espagnol" ? "es+f3" : "en+f3";
    if (rate <= 0 || espeak_SetVoiceByName(voice) != EE_OK)
        fail(QString("espeak-ng has no voice ") + voice);
    espeak_SetSynthCallback(collectSpeech);
    espeak_SetParameter(espeakRATE, 155, 0);

    Sound speech{rate};
    const QByteArray utf8 = text.toUtf8();
    // In synchronous mode the callbacks finish before this returns, so a pointer to the local
    // vector is enough. The size includes the terminating zero.
    if (espeak_Synth(utf8.data(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech.left) !=
        EE_OK)
        fail("espeak-ng cannot say: " + text);
    return speech;
}

} // namespace

Sound announce(const std::vector<int>& chime, const QString& text, const QString& langue) {
    constexpr double CHIME_STEP = 0.28;
    const Sound speech = speak(text, langue);
    const double speechStart = CHIME_STEP * double(chime.size()) + 0.6;
    // Three notes and 2 s of speech give a start at 1.44 s and a length of 4.04 s. The closing 0.6
    // s outlasts the 0.4 s fade of the mastering, so the last word keeps its level.
    Sound sound{speech.rate, Samples(std::size_t((speechStart + speech.seconds() + 0.6) * speech.rate))};
    for (std::size_t note = 0; note < chime.size(); ++note)
        sound.add(playNote(Instrument::Bell, chime[note], 0.5, sound.rate), CHIME_STEP * double(note), 0.16f);
    sound.add(speech.left, speechStart, 1);
    sound.master();
    return sound;
}

} // namespace tessarune::demo
