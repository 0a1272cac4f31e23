/*
 * Checks how the app meets the device it runs on: file names and folders, saving a picture through
 * the desktop's dialog, alerts and the share sheet, addresses handed to the shell, long messages,
 * and sound. Many tests take files, shell, dialogs or audio from device() of the shared fixture
 * and act as a user would, by tapping a label and looking for text. SaveDialogTest instead makes a
 * desktop shell and dialogs of its own and drives a real QFileDialog with key events. Tests that
 * change the environment hold a guard that puts it back when they end.
 */
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cerrno>

#include "engine/base/resources.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/scroll_view.h"
#include "platform/address.h"
#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/scroll_thumb.h"
#include "platform/shell.h"
#include "platform/speaker.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

using DeviceTest = BareStage;

/// Points an environment variable at a folder for as long as it lives.
class Redirected {
public:
    // The initialisers run before the body, so the old state is read before the new value is
    // written. The name is kept as a bare pointer and must outlive the guard, as the string
    // literals passed here do.
    Redirected(const char* variable, const QString& folder)
        : variable_(variable), wasSet_(qEnvironmentVariableIsSet(variable)), old_(qgetenv(variable)) {
        qputenv(variable, folder.toUtf8());
    }
    ~Redirected() { wasSet_ ? qputenv(variable_, old_) : qunsetenv(variable_); }

private:
    const char* variable_;
    // qgetenv gives an empty array for an unset variable and for an empty one alike, so this flag
    // decides whether the destructor restores a value or removes the variable.
    bool wasSet_;
    QByteArray old_;
};

TEST_F(DeviceTest, AnyTextBecomesOneFileOfItsOwnInsideTheFolder) {
    // These names try steps to a parent folder, a literal percent code that could collide with an
    // escaped slash, names that mean a folder, no name at all, a null character, half a surrogate
    // pair, and two long names that differ by one letter in length.
    const QStringList names{"../x",
                            "..%2Fx",
                            "/etc/passwd",
                            "..",
                            ".",
                            "",
                            "a\\b",
                            QString(1, QChar(0)),
                            QString(1, QChar(0xd800)),
                            QString(900, u'é'),
                            QString(901, u'é'),
                            "ねこ Prof.png"};
    for (const QString& name : names)
        EXPECT_TRUE(device().files().write({Folder::Temporary, name}, "x")) << name;
    const QDir folder(device().files().folderPath(Folder::Temporary));
    // The count proves more than the writes do. Two names sharing a file would leave too few
    // entries, and so would a file outside the folder or a hidden one, since QDir::Files without
    // QDir::Hidden skips those.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), names.size());
    EXPECT_EQ(safeFileName("UC_a-b.cProf.png"), "UC_a-b.cProf.png");
}

TEST_F(DeviceTest, ALongNameKeepsItsEndInWholeCharacters) {
    const QString grin = QString::fromUtf8("😀"), wink = QString::fromUtf8("😉");
    // The pile is one e under 200 combining accents: a single character of 401 bytes in UTF-8. It
    // is too large to keep and must not be split, so only the x after it is expected to remain.
    const QString japan = "🇯🇵", coder = "🧑🏽‍💻", pile = 'e' + QString(200, QChar(0x301));
    // The expected ends keep within 30 whole characters and 120 bytes of UTF-8. Twenty-nine grins
    // and a b are 30 characters in 117 bytes. Fourteen flags of 8 bytes and a b are 113 bytes,
    // where a fifteenth flag would make 121. Eight coders of 15 bytes make exactly 120.
    const struct {
        QString name;
        QString end;
    } cases[] = {
        {grin.repeated(100) + "b", grin.repeated(29) + "b"},
        {wink + grin.repeated(99) + "b", grin.repeated(29) + "b"},
        {QString(300, 'a') + grin.repeated(15), QString(15, 'a') + grin.repeated(15)},
        {QString(300, 'a') + grin + "bc", QString(27, 'a') + grin + "bc"},
        {QString(300, 'a') + QChar(0xd83d), QString(29, 'a') + '?'},
        // A flag is two code points and a coder four: the end starts on a whole one, and its bytes stay few.
        {QString(300, 'a') + japan.repeated(5) + "b", QString(24, 'a') + japan.repeated(5) + "b"},
        {japan.repeated(40) + "b", japan.repeated(14) + "b"},
        {coder.repeated(40), coder.repeated(8)},
        {pile + "x", "x"},
    };
    // The first two names have the same end, so the set reaches its full size only if the part
    // before the end tells them apart.
    QSet<QString> made;
    for (const auto& [name, end] : cases) {
        const QString safe = safeFileName(name);
        EXPECT_TRUE(safe.startsWith("%%") && safe.endsWith(end) && safe.isValidUtf16()) << safe;
        // The size counts UTF-16 units: two percent signs, 40 units in the middle, then the end.
        // The first case gives 2 + 40 + 59 = 101, as a grin takes two units.
        EXPECT_EQ(safe.size(), 2 + 40 + end.size()) << safe;
        made << safe;
    }
    EXPECT_EQ(made.size(), std::size(cases));
    EXPECT_EQ(safeFileName("moji" + japan + coder + "Prof.png"), "moji" + japan + coder + "Prof.png");
}

TEST_F(DeviceTest, ASavedPictureIsNamedSafelyOnceAndNumberedWhenItsNameIsTaken) {
    const QTemporaryDir pictures;
    const QString odd = ".hidden/na%me.png";
    // The saves share one folder and run in this order, so a repeated name meets the file of an
    // earlier save. The number goes before the suffix, or last when there is none, and card.png is
    // free although card is taken. The leading dot, the slash and the percent sign become codes,
    // while the dot of the suffix stays.
    const std::pair<QString, QString> saves[] = {{odd, "%2Ehidden%2Fna%25me.png"},
                                                 {odd, "%2Ehidden%2Fna%25me (2).png"},
                                                 {"card", "card"},
                                                 {"card", "card (2)"},
                                                 {"card.png", "card.png"}};
    for (const auto& [name, written] : saves) {
        EXPECT_EQ(saveIntoFolder(pictures.path(), name, name.toUtf8()), pictures.filePath(written));
        QFile file(pictures.filePath(written));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == name.toUtf8()) << written;
    }
}

// None stands for a file that is neither, including one that cannot be read. A Row also has it
// when no picture is to be written.
enum class Form { Png, Jpeg, None };

/// A picture of two colours, so that one read wrongly or in halves shows.
QImage twoTone() {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(250, 200, 40));
    return image;
}

// The choice only tests for Jpeg, so None would give PNG bytes too. The quality of 100 keeps the
// losses of a JPEG within the tolerance of looksLike.
QByteArray encoded(const QImage& image, Form form) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, form == Form::Jpeg ? "JPEG" : "PNG", 100));
    return bytes;
}

/// The form of a file's bytes, read from its content.
Form formOfFile(const QString& path) {
    const QByteArray format = QImageReader::imageFormat(path);
    return format == "png" ? Form::Png : format == "jpeg" ? Form::Jpeg : Form::None;
}

/// The same picture, give or take what a JPEG loses: the middle of each half has its colour.
bool looksLike(const QImage& read, const QImage& image) {
    // The differences of the three channels are added up and must stay under 24. The two colours
    // of twoTone are 250 + 72 + 88 = 410 apart, so halves that are swapped or blended fail by far.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
               24;
    };
    // The size is compared first and ends the check early: a file that cannot be read gives a null
    // image of 0 by 0, which has no pixels to ask for.
    return read.size() == image.size() &&
           std::ranges::all_of(std::array{QPoint(3, 4), QPoint(12, 4)}, [&](QPoint pixel) {
               return near(read.pixelColor(pixel), image.pixelColor(pixel));
           });
}

/// The share sheet saves through the desktop's own dialog, which is driven here by its keys and buttons.
class SaveDialogTest : public DeviceTest {
protected:
    enum class Press { Enter, Save };

    // One save from the offered name to the file. A row with neither written nor reason expects
    // the dialog to refuse the name; a row with a reason expects the dialog to close and an alert
    // to give that reason; a row with written expects that file. Rows name just the fields that
    // differ from the defaults.
    struct Row {
        Form picture = Form::Png;
        QString offered;
        QStringList typed;
        QString before;  // a folder (ending in "/") or an empty file there before
        Press press = Press::Enter;
        QString written;  // nothing when the picture is not to be saved
        Form form = Form::None;
        QString reason;  // what a failed save says, in the system's words
    };

    // Shares a picture, answers the save dialog as the row says, then compares the Pictures folder
    // with what the row expects. A failed ASSERT returns from this method alone, so the caller's
    // loop goes on to the next row.
    void run(const Row& row) {
        // The binding goes by position, so these names must follow the order of Row's fields.
        // Swapping two fields of one type would still compile and would mix up their values.
        const auto& [picture, offered, typed, before, press, written, form, reason] = row;
        SCOPED_TRACE((typed.isEmpty() ? "offered " + offered : typed.join(", then ")).left(60).toStdString());
        const QTemporaryDir place;
        const QString pictures = place.path() + "/Pictures";
        // Both guards are made after the temporary folder and so end before it, restoring the
        // environment while the folder still exists. Home and configuration lie inside it, which
        // keeps the row apart from the user's own pictures and settings.
        const Redirected homeFolder("HOME", place.path()),
            settings("XDG_CONFIG_HOME", place.path() + "/config");
        QDir().mkpath(pictures);
        if (before.endsWith('/'))
            QDir().mkpath(pictures + "/" + before);
        else if (!before.isEmpty())
            QFile(pictures + "/" + before).open(QIODevice::WriteOnly);
        const QImage image = twoTone();
        device().files().write({Folder::Documents, offered}, encoded(image, picture));
        int closings = 0;
        dialogs->share({Folder::Documents, offered}, "Look", [&] { ++closings; });
        tap("Save picture as…");
        QFileDialog* chooser = openChooser();
        ASSERT_TRUE(chooser);
        // Events posted while the dialog opened are delivered here, before the next check relies
        // on the name field having the focus.
        QCoreApplication::processEvents();
        // The lookup depends on the object name that Qt's own widget dialog gives its name field.
        // The row stops here if there is no such field.
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name && name->hasFocus());
        // The dialog asks before it writes over a file, and nothing here is to be written over.
        bool asked = false;
        // A question would run an event loop of its own inside the key press or click below and
        // hold the test there. The zero timer fires within that loop, notes the question and
        // rejects it, so the row fails instead of hanging.
        QTimer::singleShot(0, chooser, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* question = qobject_cast<QMessageBox*>(widget); question && question->isVisible())
                    asked = true, question->reject();
        });
        // With nothing typed, a single empty entry takes the place of the list, so the loop runs
        // once and confirms the offered name as it stands.
        for (const QString& entry : typed.isEmpty() ? QStringList(QString()) : typed) {
            if (!entry.isEmpty()) {
                for (const QChar character : entry)
                    key(name, 0, character);
                // The test does not clear the field itself, so an exact match shows that nothing
                // of the offered name, or of an entry typed before, is left in it.
                EXPECT_EQ(name->text(), entry);
            }
            if (press == Press::Enter) {
                key(name, Qt::Key_Return);
            } else {
                // A click takes the focus from the name on its way.
                QPushButton* save = chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
                // Calling click() from code does not move the focus, so it is moved by hand first.
                // The typed name has to survive that loss of focus.
                save->setFocus(Qt::MouseFocusReason);
                save->click();
            }
        }
        EXPECT_FALSE(asked);
        const bool refused = written.isEmpty() && reason.isEmpty();
        if (refused) {
            // A refused name leaves the dialog open, as an empty one does; it then closes as given up.
            EXPECT_EQ(openChooser(), chooser);
            key(name, Qt::Key_Escape);
        }
        EXPECT_FALSE(openChooser());
        EXPECT_EQ(sees("Picture not saved"), !reason.isEmpty());
        // The share is not over while the failure is on screen: its callback has not run yet, and
        // runs once the alert is answered with OK.
        if (!reason.isEmpty()) {
            see("The picture was not saved: " + reason);
            EXPECT_EQ(closings, 0);
            tap("OK");
        }
        // A saved picture, a dialog given up and a failure dismissed all end in exactly one
        // closing, so a callback that is lost or runs twice shows here.
        EXPECT_EQ(closings, 1);

        const bool hadFile = !before.isEmpty() && !before.endsWith('/');
        QStringList made, expected;
        // Hidden files and subfolders are searched too, so a leftover or a file in the wrong place
        // under Pictures turns up in the list. Both lists are sorted before they are compared, as
        // the iterator promises no order.
        for (QDirIterator file(pictures, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();)
            made << QDir(pictures).relativeFilePath(file.next());
        if (!written.isEmpty())
            expected << written;
        if (hadFile)
            expected << before;
        made.sort();
        expected.sort();
        EXPECT_EQ(made, expected);
        // The earlier file was created empty, so a size of zero shows that no picture was written
        // into it.
        EXPECT_TRUE(!hadFile || QFileInfo(pictures + "/" + before).size() == 0);
        if (!written.isEmpty()) {
            EXPECT_EQ(formOfFile(pictures + "/" + written), form);
            EXPECT_TRUE(looksLike(QImage(pictures + "/" + written), image)) << "no such picture";
        }
    }

    /// The one file dialog that shows.
    static QFileDialog* openChooser() {
        // No visible dialog and two visible ones both give null, as a second match clears the
        // first. A closed dialog that is not deleted yet is hidden and does not count.
        QFileDialog* chooser = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                chooser = chooser ? nullptr : dialog;
        return chooser;
    }

    // Sends a press and a release straight to the widget. Code 0 with a text types that text, and
    // a code without a text presses a key such as Return. A key that the widget ignores goes on to
    // its parents, which is how Escape sent to the name field closes the dialog.
    static void key(QWidget* widget, int code, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text),
            up(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &down);
        QApplication::sendEvent(widget, &up);
    }

    // The dialogs are built from this shell, so it must stay declared before them: it is then made
    // first and destroyed last.
    std::unique_ptr<Shell> shell = makeDesktopShell();
    std::unique_ptr<Dialogs> dialogs = makeWindowDialogs(device().files(), *shell);
};

TEST_F(SaveDialogTest, ANameSavesOnePictureUnderAllOfItButTheQuotesInTheFormThatItSays) {
    // The dialog reads the quoted parts of a name as a list of files, and adds its suffix only to a name
    // without a dot. The offered name is made safe as ever; a typed one is the user's own.
    const QString graph = QString::fromUtf8("Tom's \"Best\" $HOME \\ list 🇬🇧_graph.png"),
                  fight = "head2HeadShare.jpg";
    // In these rows a PNG or JPEG suffix is kept as typed and picks the form; other names gain the
    // suffix of the shared picture's own form. So chart.gif becomes chart.gif.png, fight becomes
    // fight.jpg, and a JPEG entered as fight.png must hold PNG bytes. The backslash turns into %5C
    // only because that name was offered and not typed.
    const Row rows[] = {
        {.offered = graph,
         .written = QString::fromUtf8("Tom's Best $HOME %5C list 🇬🇧_graph.png"),
         .form = Form::Png},
        // Each name is typed and entered in turn: a folder's name opens it.
        {.offered = graph,
         .typed = {"Photos", "chart"},
         .before = "Photos/",
         .written = "Photos/chart.png",
         .form = Form::Png},
        {.offered = graph, .typed = {"chart"}, .written = "chart.png", .form = Form::Png},
        {.offered = graph,
         .typed = {"Tom's \"Best\" list"},
         .written = "Tom's Best list.png",
         .form = Form::Png},
        // The quoted part names a picture that is there, and the user clicks Save rather than pressing Enter.
        {.offered = graph,
         .typed = {"Tom's \"Best\" list"},
         .before = "Best.png",
         .press = Press::Save,
         .written = "Tom's Best list.png",
         .form = Form::Png},
        {.offered = graph, .typed = {"Chart.PNG"}, .written = "Chart.PNG", .form = Form::Png},
        {.offered = graph, .typed = {"chart.jpg"}, .written = "chart.jpg", .form = Form::Jpeg},
        {.offered = graph, .typed = {"chart.gif"}, .written = "chart.gif.png", .form = Form::Png},
        // The fight's card is a JPEG.
        {.picture = Form::Jpeg, .offered = fight, .written = fight, .form = Form::Jpeg},
        {.picture = Form::Jpeg,
         .offered = fight,
         .typed = {"fight"},
         .written = "fight.jpg",
         .form = Form::Jpeg},
        {.picture = Form::Jpeg,
         .offered = fight,
         .typed = {"fight.png"},
         .written = "fight.png",
         .form = Form::Png},
        {.picture = Form::Jpeg,
         .offered = fight,
         .typed = {"Fight.JPEG"},
         .written = "Fight.JPEG",
         .form = Form::Jpeg},
    };
    // The rows share one shell and one set of dialogs, so each run has to leave no dialog or alert
    // open for the next.
    for (const Row& row : rows)
        run(row);
}

// The missing folder is not created on the way, and notes.txt/chart fails because notes.txt is a
// plain file. Two hundred é take 400 bytes in UTF-8, above the 255 that common file systems allow
// for a name, so the typed name must reach the system without being shortened as an offered one
// is.
TEST_F(SaveDialogTest, ASaveThatFailsSaysWhyAndWritesNothing) {
    const QString graph = "chart_graph.png";
    // The reasons are the system's own texts, in whatever language its C library speaks.
    const Row rows[] = {
        {.offered = graph, .typed = {"nosuch/chart"}, .reason = qt_error_string(ENOENT)},
        {.offered = graph, .typed = {QString(200, u'é')}, .reason = qt_error_string(ENAMETOOLONG)},
        {.offered = graph,
         .typed = {"notes.txt/chart"},
         .before = "notes.txt",
         .reason = qt_error_string(ENOTDIR)},
        // Refused in the dialog, as an empty name is.
        {.offered = graph, .typed = {"   "}},
    };
    for (const Row& row : rows)
        run(row);
}

TEST_F(SaveDialogTest, TheDialogIsModalOverTheAppsWindowAndASecondOneKeepsTheFirst) {
    QWidget window;
    // The window is set before the first save, so that the dialog can take it as its parent and
    // block it.
    shell->setWindow(&window);
    window.show();
    std::vector<SaveOutcome> outcomes;
    const auto note = [&](const SaveOutcome& outcome) { outcomes.push_back(outcome); };
    const QByteArray png = encoded(twoTone(), Form::Png);
    shell->saveAs("first.png", png, note);
    QFileDialog* chooser = openChooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->parentWidget(), &window);
    EXPECT_EQ(chooser->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), chooser);
    shell->saveAs("second.png", png, note);
    EXPECT_EQ(openChooser(), chooser);
    EXPECT_EQ(chooser->findChild<QLineEdit*>("fileNameEdit")->text(), "first.png");
    // The second save is answered at once with a default outcome and opens nothing, while the
    // first is still waiting. Rejecting the dialog then brings the count to 2, one answer for each
    // saveAs.
    EXPECT_EQ(outcomes, std::vector<SaveOutcome>{SaveOutcome{}});
    chooser->reject();
    EXPECT_EQ(outcomes.size(), 2U);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(DeviceTest, OldTemporaryFilesGoAtTheNextStart) {
    const File stale{Folder::Temporary, "stale"}, fresh{Folder::Temporary, "fresh"},
        kept{Folder::Documents, "kept"};
    device().files().write(stale, "x");
    device().files().write(kept, "x");
    // Moving the calendar between the writes makes stale 30 days old, 30 * 86400 seconds, while
    // fresh is new. The file kept is as old as stale but lies in Documents, which the cleaning
    // leaves alone.
    loop().skipCalendar(30 * 86400);
    device().files().write(fresh, "x");
    // A second Files over the same home plays the next start, and no further call asks for the
    // cleaning.
    const Files next(home.path());
    EXPECT_EQ(std::tuple(next.exists(stale), next.exists(fresh), next.exists(kept)),
              std::tuple(false, true, true));
}

TEST_F(DeviceTest, EachEditionHasFoldersOfItsOwnAndTheFirstKeepsTheOldOnes) {
    const QString base = home.path();
    // Without a home the folders come from these two variables. Redirecting them also keeps the
    // test from making folders among the user's real ones.
    const Redirected data("XDG_DATA_HOME", base + "/data"), cache("XDG_CACHE_HOME", base + "/cache");
    // With a home, the edition is a folder between it and the two others; without one, it is
    // joined to the app's folder name by a hyphen. An empty edition adds nothing to either path.
    // Those paths must stay as they are, or files already stored there would no longer be found.
    const struct {
        QString home, edition, documents, temporary;
    } cases[] = {
        {base + "/h", "", base + "/h/documents", base + "/h/temporary"},
        {base + "/h", "brisquel", base + "/h/brisquel/documents", base + "/h/brisquel/temporary"},
        {"", "", base + "/data/vistaloom", base + "/cache/vistaloom"},
        {"", "brisquel", base + "/data/vistaloom-brisquel", base + "/cache/vistaloom-brisquel"},
    };
    for (const auto& [place, edition, documents, temporary] : cases) {
        const Files files(place, edition);
        EXPECT_EQ(files.folderPath(Folder::Documents), documents);
        EXPECT_EQ(files.folderPath(Folder::Temporary), temporary);
        EXPECT_TRUE(QDir(documents).exists() && QDir(temporary).exists()) << documents;
    }
}

TEST_F(DeviceTest, OnlyWebMailAndStoreAddressesAreOpened) {
    // The shell's record is compared whole and in order, so an address must arrive as it was
    // spelled, the capital HTTP included. The refused http:x has an allowed scheme but names no
    // host.
    const QStringList allowed{"https://a.example/x", "HTTP://a.example", "mailto:a@b.co",
                              "market://details?id=x"};
    for (const QString& address :
         allowed + QStringList{"file:///bin/sh", "/bin/sh", "javascript:x", "http:x", ""})
        device().shell().openUrl(address);
    // The cast is unchecked and relies on the fixture's shell being a RecordingShell.
    EXPECT_EQ(static_cast<RecordingShell&>(device().shell()).opened, allowed);
    // The first address has the loopback address as its whole host, with a port after it. The
    // second merely begins with it, so a comparison of prefixes would take a foreign host for a
    // local one.
    EXPECT_TRUE(isPrivateChannel("http://127.0.0.1:8123/"));
    EXPECT_FALSE(isPrivateChannel("http://127.0.0.1.evil.example/"));
}

TEST_F(DeviceTest, PicturesGoToThePicturesFolderOrElseHome) {
    // A plain file is put where the parent folder of blocked would be, so that folder cannot be
    // made and home is the answer. The first call for pictures creates the folder and the second
    // finds it there; both must give the same path.
    const QString base = home.path(), pictures = base + "/Pictures", blocked = base + "/plain/Pictures";
    QFile(base + "/plain").open(QIODevice::WriteOnly);
    EXPECT_EQ(picturesOrHome(pictures, base), pictures);
    EXPECT_TRUE(QDir(pictures).exists());
    EXPECT_EQ(picturesOrHome(pictures, base), pictures);
    EXPECT_EQ(picturesOrHome(blocked, base), base);
    EXPECT_EQ(picturesOrHome("", base), base);
}

TEST_F(DeviceTest, AlertsQueueAndTwinsAreShownOnce) {
    std::vector<std::optional<int>> answers;
    const auto note = [&](std::optional<int> index) { answers.push_back(index); };
    // The busy state stays on for the whole test, so the taps below also show that alerts can be
    // answered during it.
    device().dialogs().setBusy(true);
    device().dialogs().showAlert({"Offline", "", {"Retry", "Give up"}}, note);
    device().dialogs().showAlert({"Other", ""}, note);
    device().dialogs().showAlert({"Offline", "", {"Retry", "Give up"}}, note);
    EXPECT_FALSE(sees("Other"));
    tap("Give up");
    see("Other");
    back();
    // Answers count the buttons from one, so Give up is 2, and the back key gives no index. The
    // first two entries come from a single tap: the twin with the same title, message and buttons
    // shares the answer, and so comes before Other although it was asked for later.
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{2, 2, std::nullopt}));
    EXPECT_FALSE(sees("Offline"));
}

TEST_F(DeviceTest, AMessageTallerThanTheRoomScrollsAboveButtonsThatStayInReach) {
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines << QString("Offer %1: every coin package is half price this weekend.").arg(line);
    const QString longMessage = lines.join(' ') + " The end.";
    const auto inside = [](const QRectF& outer, const QRectF& inner) {
        return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
    };
    for (const QSizeF screen : {QSizeF(640, 960), QSizeF(640, 1385)}) {
        for (const QString& message : {QString("Half price today"), longMessage}) {
            SCOPED_TRACE(QString("%1 units high, %2 characters")
                             .arg(screen.height())
                             .arg(message.size())
                             .toStdString());
            stage().setScreen({.size = screen});
            std::optional<int> answer;
            device().dialogs().showAlert({"Discount!", message, {"OK", "Later"}},
                                         [&](std::optional<int> index) { answer = index; });
            wait(500);
            const QRectF text = see(message).contentBounds();
            const QRectF later = see("Later").contentBounds();
            // A short message gets no scroll view. Its own bounds then stand for the window, which
            // lets the checks below serve both lengths.
            const std::vector<ScrollView*> windows = all<ScrollView>();
            ASSERT_EQ(windows.size(), message == longMessage ? 1U : 0U);
            const QRectF shown = windows.empty() ? text : windows[0]->contentBounds();
            EXPECT_TRUE(inside(stage().visibleArea(), shown | later));
            EXPECT_LT(shown.bottom(), see("OK").contentBounds().top());
            // The first line shows at once, and the wheel brings the last one into the window.
            EXPECT_NEAR(text.top(), shown.top(), 0.5);
            // Twenty turns of 140 ask for 2800 in all, and the text must stop with its last line
            // at the window's lower edge. A much longer message would need more turns to get
            // there.
            for (int turn = 0; turn < 20; ++turn)
                wheel(shown.center(), 140);
            wait(500);
            EXPECT_NEAR(see(message).contentBounds().bottom(), shown.bottom(), 0.5);
            tap("Later");
            EXPECT_EQ(answer, 2);
        }
    }
}

TEST(ScrollThumb, IsNeverShorterThanAFingerAndSpansTheWholeRange) {
    // The lengths follow from track * track / content, raised to at least 40 and then cut to the
    // track. For 400 and 800 that is 200; for 120 and 4800 it is 3, raised to 40; for 30 and 4800
    // the least length of 40 is cut to 30.
    const struct {
        double track, content, length;
    } cases[] = {
        {400, 800, 200},  // half the content in view
        {120, 360, 40},   // a third in view, just the least length
        {120, 4800, 40},  // a long message in the least room would get a dot of 3
        {30, 4800, 30},   // a track shorter than the least is all thumb
        {400, 400, 400},  // nothing to scroll
    };
    for (const auto& [track, content, length] : cases) {
        SCOPED_TRACE(testing::Message() << track << " along " << content);
        const ScrollThumb thumb{track, content};
        const double largest = content - track;
        EXPECT_DOUBLE_EQ(thumb.length(), length);
        // The ends of the range are the ends of the track, also while the view bounces beyond them.
        EXPECT_EQ(thumb.start(-20, largest), 0);
        EXPECT_DOUBLE_EQ(thumb.start(largest, largest), track - length);
        EXPECT_DOUBLE_EQ(thumb.start(largest + 20, largest), track - length);
        // A thumb that fills its track has no travel, so a place on the track says nothing about
        // an offset, and the way back is tested only for the others. With 400 and 800 the travel
        // is 200 and the largest offset 400: offset 120 puts the thumb at 60, which must lead back
        // to 120. A place beyond the travel, such as 400, stops at the largest offset.
        if (thumb.travel() > 0) {
            EXPECT_NEAR(thumb.offsetAt(thumb.start(0.3 * largest, largest), largest), 0.3 * largest, 1e-9);
            EXPECT_DOUBLE_EQ(thumb.offsetAt(track, largest), largest);
        }
    }
}

TEST_F(DeviceTest, TheThumbOfALongMessageIsTakenAndDraggedThroughTheWholeMessage) {
    // The least room: a short screen, and a preview above the message.
    stage().setScreen({.size = {640, 960}});
    const File file{Folder::Documents, "card.png"};
    device().files().write(file, Picture::resource("app_icon.png").encode(Picture::Format::Png));
    QStringList lines;
    for (int line = 1; line <= 80; ++line)
        lines << QString("Offer %1: every coin package is half price this weekend.").arg(line);
    const QString message = lines.join(' ');
    device().dialogs().share(file, message, {});
    wait(500);
    const ScrollView& window = find<ScrollView>();
    const QRectF shown = window.contentBounds();
    std::vector<RoundedRect*> thumbs = all<RoundedRect>();
    // The thumb is told from the other rounded shapes by its place: those that do not start to the
    // right of the message's window are dropped, and exactly one must remain.
    std::erase_if(thumbs,
                  [&](const RoundedRect* shape) { return shape->contentBounds().left() <= shown.right(); });
    ASSERT_EQ(thumbs.size(), 1U);
    const RoundedRect& thumb = *thumbs[0];
    // The bounds are read anew at each call, since every drag moves the thumb and the next one has
    // to start from its present centre.
    const auto thumbBounds = [&] { return thumb.contentBounds(); };
    // The panel is scaled down a little to fit the screen.
    EXPECT_GT(thumbBounds().height(), 36);
    EXPECT_NEAR(thumbBounds().top(), shown.top(), 0.5);

    // The thumb runs along the whole height of the window, so it can move by that height less its
    // own. Half of this travel must bring the message to half of its largest offset.
    const double travel = shown.height() - thumbBounds().height();
    drag(thumbBounds().center(), thumbBounds().center() + QPointF(0, travel / 2));
    EXPECT_NEAR(window.offset().y(), window.largestOffset().y() / 2, 1);
    // From the middle only half the travel is left, so this drag overshoots by the other half and
    // must stop at the end. The next one goes 200 above the window and must stop at the top.
    drag(thumbBounds().center(), thumbBounds().center() + QPointF(0, travel));
    EXPECT_NEAR(see(message).contentBounds().bottom(), shown.bottom(), 0.5);
    EXPECT_NEAR(thumbBounds().bottom(), shown.bottom(), 0.5);
    drag(thumbBounds().center(), {thumbBounds().center().x(), shown.top() - 200});
    EXPECT_NEAR(see(message).contentBounds().top(), shown.top(), 0.5);
    EXPECT_NEAR(thumbBounds().top(), shown.top(), 0.5);
}

TEST_F(DeviceTest, TheBusyIndicatorBlocksTouchesAndTheBackKey) {
    int heard = 0;
    stage().add<Rect>(100, 100).onTap([&] { ++heard; });
    owner.listen(stage().input().key, [&](Key& key) { heard += key.isDown; });
    // The busy round has to come first, because the count is not reset between rounds. It stays 0
    // there and then becomes 2: one for the tap and one for the key going down, as the release
    // adds nothing.
    for (const bool busy : {true, false}) {
        device().dialogs().setBusy(busy);
        tap(QPointF());
        back();
        EXPECT_EQ(heard, busy ? 0 : 2);
    }
}

TEST_F(DeviceTest, TheShareSheetKeepsAPictureThatItsCallerDeletes) {
    const File file{Folder::Documents, "card.png"};
    const QByteArray png = Picture::resource("app_icon.png").encode(Picture::Format::Png);
    int closings = 0;
    device().files().write(file, png);
    device().dialogs().share(file, "Look", [&] { ++closings; });
    // The file goes while the sheet is still open, before the save is asked for. The shell must
    // receive the same bytes all the same, so the sheet cannot wait until the tap to read them.
    device().files().remove(file);
    tap("Save picture as…");
    EXPECT_EQ(static_cast<RecordingShell&>(device().shell()).lastPicture, png);
    EXPECT_EQ(closings, 1);
}

TEST_F(DeviceTest, SoundsEndPauseAndFadeOnTheirChannels) {
    Audio& audio = device().audio();
    auto sound = audio.load("app_source_folder/ZIV/audio/sfx/buttonClick.mp3");
    ASSERT_TRUE(sound);
    std::vector<bool> endings;
    const auto note = [&](bool completed) { endings.push_back(completed); };
    // Two reserved channels leave 3 as the first for a sound that names none. A sound may name
    // channel 1 itself, but a second one for it gets 0 while the endless one plays.
    audio.reserveChannels(2);
    EXPECT_EQ(audio.play(sound, {.onComplete = note}), 3);
    EXPECT_EQ(audio.play(sound, {.channel = 1, .loops = Audio::kEndless, .onComplete = note}), 1);
    EXPECT_EQ(audio.play(sound, {.channel = 1}), 0);
    // The test lets go of the sound while two channels still play it, so playing must not depend
    // on this handle. Once both have ended, no sound is left loaded.
    sound.reset();

    // Five paused seconds must bring no ending, while five seconds after the resume are enough for
    // the sound to play out.
    audio.pause(3);
    wait(5000);
    EXPECT_TRUE(endings.empty());
    audio.resume(3);
    wait(5000);
    audio.fadeOut(1, 300);
    wait(400);
    // The true comes from channel 3, which reached its end, and the false from the endless sound
    // that was faded out. The volume is back at 1 afterwards, or the next sound on that channel
    // would start silent.
    EXPECT_EQ(endings, std::vector({true, false}));
    EXPECT_EQ(audio.volume(1), 1);
    EXPECT_EQ(audio.loadedCount(), 0);
}

TEST_F(DeviceTest, TheSoundDeviceOpensWithTheFirstSound) {
    int opened = 0;
    // This pointer only observes: the LazySpeaker owns the device, so it may be used only while
    // the speaker lives.
    SilentSpeaker* silent = nullptr;
    LazySpeaker speaker([&]() -> std::unique_ptr<Speaker> {
        ++opened;
        auto made = std::make_unique<SilentSpeaker>();
        silent = made.get();
        return made;
    });
    // Settings and stops for a channel that has played nothing must not open the device, and such
    // a channel counts as finished.
    speaker.setVolume(1, 0.5);
    speaker.setPaused(1, true);
    speaker.stop(1);
    EXPECT_TRUE(speaker.hasFinished(1));
    EXPECT_EQ(opened, 0);

    const auto bytes = readResource("app_source_folder/ZIV/audio/sfx/buttonClick.mp3");
    ASSERT_TRUE(bytes);
    const auto sound = speaker.decode(*bytes);
    ASSERT_TRUE(sound);
    speaker.start(2, *sound, 0);
    EXPECT_FALSE(speaker.hasFinished(2));
    speaker.stop(2);
    EXPECT_TRUE(speaker.hasFinished(2));
    // Decoding and starting share one device, so the factory has run once, and its speaker has
    // received the one sound.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(silent->played.size(), 1);
}

}  // namespace
}  // namespace vl
