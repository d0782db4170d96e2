/*
 * Follows a customer's own MP3 file from the documents folder through the upload window to its use
 * as a message or an announcement. An upload has two steps: the file goes to a PHP script, and
 * then a request registers it under a name made from its MD5 sum. The tests make either step fail,
 * be refused or stall, and check the alerts, the state of the window and the requests sent.
 * SetUp() writes the files to pick from, and relaunch() shows what the service kept. The last test
 * repeats the visits with an account that lacks the rights.
 */
#include "WeekScheduleTest.h"
#include "support/Files.h"
#include "support/Mp3Files.h"

#include <QCryptographicHash>
#include <QFile>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char MESSAGE_SCRIPT[] = "medias/mp3_clients/upload_mp3_message.php";
constexpr char ANNOUNCEMENT_SCRIPT[] = "medias/mp3_clients/upload_mp3_annonce.php";
// The largest size accepted: a file of 2097152 bytes may be picked, and one byte more is refused.
constexpr qint64 LIMIT = 2 * 1024 * 1024;

struct Recordings : WeekScheduleTest {
    void SetUp() override {
        recording = silentMp3(3s);
        giveFile("spring.sale.mp3", recording);
        // Zero bytes after the sound bring the two files to the limit and to one byte above it.
        // This relies on the recording being shorter than the limit, as leftJustified() does not
        // cut.
        giveFile("limit.mp3", recording.leftJustified(LIMIT, '\0'));
        giveFile("heavy.mp3", recording.leftJustified(LIMIT + 1, '\0'));
    }
    void giveFile(const QString& name, const QByteArray& content) { writeFile(documents + '/' + name, content); }
    void openMessages() {
        screen().tap("grp_comm");
        screen().tap("grp_comm_messages");
    }
    void openAnnouncements() {
        screen().tap("grp_comm");
        screen().tap("grp_comm_annonces");
    }
    // An upload window has to be open already, as the browse button belongs to it.
    void pick(const QString& name) {
        screen().tap("bp_browse");
        screen().tap(withText(name));
        screen().tap("bp_choose");
    }
    // The whole list is compared, so a second alert fails the test as well. Taking the alerts also
    // clears them for the next check.
    void expectAlert(const QString& text) { EXPECT_EQ(shop.takeAlerts(), QStringList(text)); }
    void saveAndExpect(const QString& alert) {
        screen().tap("bp_save");
        expectAlert(alert);
    }
    // The script's folder and file name derive from this sum: the first two digits name the
    // folder, and all of them the file.
    QString md5() const { return QCryptographicHash::hash(recording, QCryptographicHash::Md5).toHex(); }
    QStringList ownMessages() { return screen().texts(named("lst").in("PopMessageClientGestion")); }

    // The shop belongs to the base class and so exists when this is initialised, which lets
    // SetUp() use the path.
    const QString documents = shop.device().runtime.documents;
    QByteArray recording;
};

TEST_F(Recordings, AnUploadedMessageIsGivenASlotAndHeardAtItsMinute) {
    shop.service.musicOnly();
    openHome();
    openMessages();
    screen().tap("grp_upload_message");
    const QQuickItem& box = screen().item(named("box").in("PopUploadMessage"));
    // The box is centred in a window of 1280 x 800: 300 + 680 + 300 across and 295 + 210 + 295
    // down.
    EXPECT_EQ(QRectF(box.position(), box.size()), QRectF(300, 295, 680, 210));
    EXPECT_EQ(screen().text("ti_name"), qtTrId("all_nommer_message"));
    EXPECT_EQ(screen().text("lbl_progress"), qtTrId("up_clic_valider"));
    saveAndExpect(qtTrId("up_err_no_file"));

    pick("limit.mp3");
    EXPECT_EQ(screen().text("ti_name"), "limit");
    pick("heavy.mp3");
    expectAlert(qtTrId("up_err_size"));
    EXPECT_EQ(screen().text("ti_name"), "limit");
    // The refused file left the earlier name in place but not the earlier file, so there is
    // nothing to send.
    saveAndExpect(qtTrId("up_err_no_file"));
    pick("spring.sale.mp3");
    // The suggested name ends at the first dot, not at the extension.
    EXPECT_EQ(screen().text("ti_name"), "spring");
    portray("PopUploadMessage");
    screen().fill("ti_name", "");
    saveAndExpect(qtTrId("up_err_no_name"));
    screen().fill("ti_name", "Spring sale");

    // Each failure leaves the window as it was, to try again.
    shop.service.cutPath(MESSAGE_SCRIPT, 4);
    screen().tap("bp_save");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    shop.service.restorePath(MESSAGE_SCRIPT);
    // The file disappears between being picked and being sent, so the failure comes from reading
    // it and not from the network.
    QFile::rename(documents + "/spring.sale.mp3", documents + "/gone.mp3");
    saveAndExpect("Impossible d'envoyer le fichier.");
    QFile::rename(documents + "/gone.mp3", documents + "/spring.sale.mp3");
    // Here the script accepts the file and the registration after it is refused, so sending again
    // has to repeat both steps.
    shop.service.refuse("customerMsgAdd");
    screen().tap("bp_save");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    EXPECT_TRUE(screen().item("bp_save").isEnabled()) << "a refused registration may be sent again";
    shop.service.restoreAll();

    // A second tap while the file travels is not a second upload.
    shop.service.stallPath(MESSAGE_SCRIPT);
    shop.clock.setPatience(100ms);
    screen().tap("bp_save");
    EXPECT_FALSE(screen().item("bp_save").isEnabled());
    EXPECT_FALSE(screen().item(named("grp_close").in("PopUploadMessage")).isEnabled());
    EXPECT_EQ(screen().text("lbl_progress"), "100 %") << "every byte has left, and the answer waits";
    releaseService();
    expectAlert(qtTrId("up_upload_complete"));
    EXPECT_FALSE(screen().shows("PopUploadMessage"));
    const Value registered = shop.lastRequest("customerMsgAdd");
    EXPECT_EQ(registered["basedir"], Value("mp3_clients/message/" + md5().left(2) + '/'));
    EXPECT_EQ(registered["name"], Value(md5() + ".mp3"));
    EXPECT_EQ(registered["label"], Value("Spring sale"));
    // One call was refused and one accepted. The attempts that failed before the file had arrived
    // did not get as far as registering.
    EXPECT_EQ(shop.service.calls("customerMsgAdd").size(), 2);

    screen().tap("bp_add");
    // The new message can be chosen at once, without loading the configuration again.
    screen().choose("ddl_message", "Spring sale");
    screen().choose(named("cb_hour").in(rowWith("Spring sale")), "10");
    screen().fill(named("cb_min").in(rowWith("Spring sale")), "21\n");
    EXPECT_TRUE(shop.player().isPlaying());

    relaunch();
    shop.advanceTo("10:20:59");
    const Shop::Heard next = shop.nextHeard();
    EXPECT_EQ(next.label, "Spring sale");
    EXPECT_EQ(next.at.toString("HH:mm"), "10:21");
}

TEST_F(Recordings, WhatTheScriptRefusesIsTold) {
    openHome();
    openAnnouncements();
    screen().tap("grp_upload_annonce");
    pick("spring.sale.mp3");
    // A refusal the application knows is told in its own words. Further down, unknown details are
    // shown as they came, and a refusal without details gets a general text.
    shop.service.serve(ANNOUNCEMENT_SCRIPT, R"({"code":"ERR","details":"file already exist"})");
    saveAndExpect(qtTrId("up_existe_deja"));
    // Not a refusal but a fault of the web server, reported as any error that nothing handled.
    shop.service.serve(ANNOUNCEMENT_SCRIPT, "<html>Fatal error</html>");
    screen().tap("bp_save");
    EXPECT_THAT(shop.device().alerts.waiting(),
                ElementsAre(Alert{"Erreur ", "Error: The upload script's answer is not JSON"}));
    // Looking at the waiting alerts does not remove them. Left there, this one would spoil the
    // comparison in the next saveAndExpect().
    shop.takeAlerts();
    shop.service.serve(ANNOUNCEMENT_SCRIPT, R"({"code":"ERR","details":"disk full"})");
    saveAndExpect("disk full");
    shop.service.serve(ANNOUNCEMENT_SCRIPT, R"({"code":"ERR"})");
    saveAndExpect("Unknow upload error");
    // After all these refusals the file and its name are still in the window, and no announcement
    // has been registered.
    EXPECT_EQ(screen().text("ti_name"), "spring");
    EXPECT_EQ(screen().text("lbl_file"), "spring.sale.mp3");
    EXPECT_THAT(shop.service.calls("customerPubAdd"), IsEmpty());
}

TEST_F(Recordings, OwnMessagesAreHeardAgainAndDeleted) {
    openHome();
    openMessages();
    screen().tap("grp_upload_message");
    pick("spring.sale.mp3");
    screen().tap("bp_save");
    shop.takeAlerts();

    screen().tap("grp_manage_messages");
    // The shop has one message of its own from the start, and the order of the two does not
    // matter.
    EXPECT_THAT(ownMessages(), UnorderedElementsAre("Dégustation à l'accueil", "spring"));
    portray("PopMessageClientGestion");
    // The row is sought inside this window because the editor is still open behind it.
    screen().tap(named("grp_play").in(rowWith("spring").in("PopMessageClientGestion")));
    EXPECT_EQ(shop.nextHeard(5s).label, "spring");
    screen().tap(named("ico_delete").in(rowWith("spring").in("PopMessageClientGestion")));
    screen().tap("alert_yes");
    EXPECT_THAT(ownMessages(), ElementsAre("Dégustation à l'accueil"));
    // The deleted message must also leave the choices offered in the editor's rows.
    EXPECT_EQ(screen().property("ddl_message", "model").toStringList().count("spring"), 0);

    relaunch();
    openMessages();
    screen().tap("grp_manage_messages");
    EXPECT_THAT(ownMessages(), ElementsAre("Dégustation à l'accueil"));
}

TEST_F(Recordings, AnUploadedAnnouncementBecomesASlotOfTheShopsOwn) {
    openHome();
    openAnnouncements();
    screen().tap("grp_upload_annonce");
    pick("spring.sale.mp3");
    // The prompt left in the name field counts as no name, just as an empty field does for
    // messages.
    screen().fill("ti_name", qtTrId("all_nommer_annonce"));
    saveAndExpect(qtTrId("up_err_no_name"));
    screen().fill("ti_name", "Spring sale");
    portray("PopUploadAnnonce");
    screen().tap("bp_save");
    expectAlert(qtTrId("up_upload_complete"));
    const Value registered = shop.lastRequest("customerPubAdd");
    EXPECT_EQ(registered["basedir"], Value("mp3_clients/annonce/" + md5().left(2) + '/'));
    EXPECT_EQ(registered["type"], Value("creneau pubs"));
    // The new announcement has a row at once, but a frequency of zero until someone sets it.
    EXPECT_EQ(screen().text(named("lbl_freq").in(rowWith("Spring sale"))), "0/h");

    relaunch();
    openAnnouncements();
    screen().tap(named("ico_delete").in(rowWith("Spring sale")));
    screen().tap("alert_yes");
    EXPECT_FALSE(screen().shows(rowWith("Spring sale")));
    // The row is gone after a restart as well, so the deletion reached the service and not just
    // the screen.
    relaunch();
    openAnnouncements();
    EXPECT_FALSE(screen().shows(rowWith("Spring sale")));
}

TEST_F(Recordings, WithoutTheRightsNothingIsUploadedNorChanged) {
    // Neither uploads nor announcements.
    shop.service.setAccount({{"CCC_ADMIN_PARAMS", "1011111111101111"}});
    openHome();
    openMessages();
    EXPECT_FALSE(screen().shows("grp_upload_message"));
    EXPECT_FALSE(screen().shows("grp_manage_messages"));

    screen().tap(withText(qtTrId("msgfix_tab_announcements")).in("bar_choix"));
    EXPECT_FALSE(screen().shows("grp_upload_annonce"));
    const Target own = rowWith("Atelier du samedi");
    // The shop's own announcement is still listed, with its controls present but disabled.
    for (const char* control : {"cb_enabled", "sb_freq", "grp_settings"})
        EXPECT_FALSE(screen().item(named(control).in(own)).isEnabled()) << control;
    screen().tap(named("grp_folder").in(rowWith(qtTrId("comm_groupe") + " maison")));
    EXPECT_FALSE(screen().item(named("cb").in("lst")).isEnabled());
    // Deleting remains possible without these rights: the row goes, and no alert is raised.
    screen().tap(named("ico_delete").in(own));
    screen().tap("alert_yes");
    EXPECT_FALSE(screen().shows(own));
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

} // namespace
} // namespace tessarune::test
