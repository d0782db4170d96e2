/*
 * Checks how launch arguments and environment variables become settings, and how the reset code is
 * worked out from its key and a date. readLaunch takes both sources as parameters, so the tests
 * pass an environment of their own. The answer is either Run with the settings filled in, or
 * Refuse with an error, and both outcomes are checked.
 */
#include "demo/net/Certificate.h"
#include "platform/settings/ResetKey.h"
#include "platform/settings/SettingsReader.h"
#include "support/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

TEST(Settings, AnOptionWinsOverItsVariableAndTheRestFollowsTheService) {
    QProcessEnvironment environment;
    environment.insert("TESSARUNE_SERVICE_HOST", "elsewhere.test");
    environment.insert("TESSARUNE_AUDIO_OUT", "null");
    environment.insert("TESSARUNE_HASH_KEY", "secret");
    environment.insert("TESSARUNE_MEDIA_DOMAIN", ".media.music.test");
    const Launch launch = readLaunch({"--service-host", "music.test:8443"}, environment);

    ASSERT_EQ(launch.request, Launch::Request::Run);
    EXPECT_EQ(launch.settings.serviceHost, Endpoint("music.test", 8443));
    // Without an option of its own, the broker takes the host of the service but not its port
    // 8443, whereas the web address keeps that port.
    EXPECT_EQ(launch.settings.brokerHost, Endpoint("music.test", 9781));
    EXPECT_EQ(launch.settings.urlWeb, "https://music.test:8443/");
    EXPECT_TRUE(launch.settings.nullAudio);
    EXPECT_EQ(launch.settings.hashKey, "secret");
    EXPECT_EQ(launch.settings.mediaDomain, ".media.music.test");
    // These arguments restate the settings in a single form, name and value joined by an equals
    // sign, including those that came from variables. The hash key was read too but is left out;
    // on Linux, other users can usually read the arguments of a process.
    EXPECT_EQ(launch.settingsArguments,
              QStringList({"--service-host=music.test:8443", "--media-domain=.media.music.test", "--audio-out=null"}));
}

TEST(Settings, AMalformedSettingIsRefusedInOneLineThatNamesIt) {
    for (const QString given :
         {"--service-host=https://music.test", "--service-host=music.test:70000", "--service-host=a@music.test",
          "--url-web=http://music.test", "--update-url=ftp://music.test", "--ca-file=/no/such.pem", "--audio-out=loud",
          "--console-code=Secret", "--upload-code=Secret", "--reset-key=Secret", "--reset-key=*7,0,11,#2",
          "--reset-key=*,37,11,#2", "--media-domain=example.com", "--media-domain=.", "--media-domain=.example.",
          "--colour=red"}) {
        // A valid service host comes first, so the refusal can only be due to the setting under
        // test.
        const Launch launch = readLaunch({"--service-host=music.test", given}, {});
        EXPECT_EQ(launch.request, Launch::Request::Refuse) << given.toStdString();
        // The name is what stands before the equals sign without its two dashes:
        // "--ca-file=/no/such.pem" must be reported with "ca-file".
        EXPECT_TRUE(launch.error.contains(given.section('=', 0, 0).sliced(2))) << launch.error.toStdString();
        // The three code options are given the value Secret, so this also shows that their errors
        // do not repeat it.
        EXPECT_FALSE(launch.error.contains('\n') || launch.error.contains("Secret"));
    }
    EXPECT_EQ(readLaunch({}, {}).request, Launch::Request::Refuse);
    // Quoted as given, on one line: a space at either end may be what is wrong.
    EXPECT_THAT(readLaunch({"--service-host=music.test", "--media-domain= .example.com\n"}, {}).error.toStdString(),
                testing::EndsWith("not \" .example.com \"."));
}

TEST(Settings, TheAuthorityFileMustHoldACertificate) {
    const QTemporaryDir folder;
    const QString certificate = demo::Certificate::inFolder(folder.path()).certificateFile;
    const QString key = demo::Certificate::inFolder(folder.path()).keyFile;
    const QString damaged = folder.filePath("damaged.pem");
    // An asterisk is outside the base64 alphabet, so the file keeps its PEM markers while its body
    // no longer decodes.
    writeFile(damaged, readFile(certificate).replace("MII", "M*I"));

    const auto accepts = [](const QString& path) {
        return readLaunch({"--service-host=music.test", "--ca-file=" + path}, {}).request == Launch::Request::Run;
    };
    EXPECT_TRUE(accepts(certificate));
    // A key file is well-formed PEM too, but holds no certificate.
    EXPECT_FALSE(accepts(key));
    EXPECT_FALSE(accepts(damaged));
    EXPECT_FALSE(accepts(folder.path()));
}

TEST(Settings, TheResetCodeFollowsTheDateAndHasNoLeadingZeros) {
    const ResetKey key = ResetKey::read("*7,37,11,#2").value();
    // The expected codes fit day × 37 + month × 11, cut to its last three digits, between "*7" and
    // "#2". 2 March gives 74 + 33 = 107; 27 February gives 999 + 22 = 1021, which leaves 021 and
    // is written as 21.
    EXPECT_EQ(key.codeOn({2026, 3, 2}), "*7107#2");
    EXPECT_EQ(key.codeOn({2026, 2, 27}), "*721#2");
    EXPECT_FALSE(ResetKey::read(""));
}

} // namespace
} // namespace tessarune::test
