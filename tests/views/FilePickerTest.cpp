/*
 * Drives the file picker over a small tree of real files in the documents folder of the test
 * device. Each request hands the picker two callbacks that write to one list of outcomes, so three
 * requests in a row are judged together at the end.
 */
#include "support/Files.h"
#include "support/screen/ScreenTest.h"
#include "views/popups/files/PopFilePickerPresenter.h"

namespace tessarune::test {
namespace {

class FilePicker : public ScreenTest {
protected:
    void open(FileRequest::Kind kind, const QString& filter) {
        // The documents path is cut from each choice, which leaves a short path such as "/Vitrine"
        // that does not depend on the machine.
        windows().open<PopFilePickerPresenter>(
            FileRequest{.asker = &core(),
                        .kind = kind,
                        .filter = filter,
                        .chosen = [this](const QFileInfo& choice) { outcomes << choice.filePath().remove(documents); },
                        .cancelled = [this] { outcomes << "cancelled"; }});
    }

    const QString documents = shop.device().runtime.documents;
    QStringList outcomes;
};

TEST_F(FilePicker, ChoosesAFileOfTheWantedTypeOrAFolder) {
    for (const char* name : {"/Été/Soldes 100%.MP3", "/Été/notes.txt", "/Été/.hidden.mp3", "/Vitrine/a.txt"})
        writeFile(documents + name, "sound");
    writeFile(documents + "/Bienvenue.mp3", QByteArray(310'000, 'x'));
    openHome();

    open(FileRequest::Kind::File, "*.mp3");
    EXPECT_FALSE(screen().item("bp_up").isEnabled());
    screen().tap(withText("Bienvenue.mp3"));
    portray("PopFilePicker");
    screen().tap(withText("Été"));
    // The filter takes the extension in capitals too, while the text file and the hidden sound are
    // left out.
    EXPECT_EQ(screen().texts("lst_entries"), QStringList({"Soldes 100%.MP3", "5 bytes"}));
    EXPECT_FALSE(screen().item("bp_choose").isEnabled()) << "the selection stayed in the former folder";
    screen().tap(withText("Soldes 100%.MP3"));
    screen().tap("bp_choose");

    // No file here matches the filter, yet the folders can still be entered; the folder chosen is
    // the one last entered.
    open(FileRequest::Kind::Folder, "*.jpg");
    screen().tap(withText("Été"));
    screen().tap("bp_up");
    screen().tap(withText("Vitrine"));
    portray("PopFilePicker_folder");
    screen().tap("bp_choose");

    open(FileRequest::Kind::File, "*.mp3");
    screen().tap(named("grp_close").in("PopFilePicker"));

    EXPECT_EQ(outcomes, QStringList({"/Été/Soldes 100%.MP3", "/Vitrine", "cancelled"}));
    EXPECT_FALSE(screen().shows("PopFilePicker"));
}

} // namespace
} // namespace tessarune::test
