/*
 * Takes the app through start, suspend, resume, exit, reload and sudden death, and checks what
 * ends up in the save file and in the registration request. The LifecycleTest fixture builds an
 * Application with scripted HTTP on a temporary home and drives it by dispatching system events;
 * the plain Lifecycle tests run against the sandbox through Driver or MainApp. Launching does not
 * read the record, applicationStart does, so a test that plants a save file writes it between the
 * two. The home outlives each launch, so one run finds what the run before it saved.
 */
#include <sys/resource.h>

#include <QCryptographicHash>
#include <QDirIterator>

#include <csignal>
#include <random>

#include "app/application.h"
#include "core/cloud_save.h"
#include "drive/driver.h"
#include "kit/base/QV_Splash_Screen.h"
#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/plugins/push_service.h"
#include "screens/main/fixture.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

using enum SystemEvent;

const File kSaveFile{Folder::Documents, "save_state.json"};
constexpr char kRegistration[] = "apis/person/";

class LifecycleTest : public testing::Test {
protected:
    void launch(QV_Main::Options options = {.afterSplashScene = std::nullopt}) {
        // emplace would destroy the old application as well, but only after the runtime of the new
        // one had been prepared.
        app.reset();
        Runtime::Options runtime = Runtime::headless(home.path());
        ScriptedHttp::install(runtime);
        app.emplace(settings, std::move(runtime), std::move(options));
    }

    void startOn(const QByteArray& saveText) {
        launch();
        device().files().write(kSaveFile, saveText);
        send(applicationStart);
    }

    static void send(SystemEvent event) { device().system.dispatch(event); }
    static ScriptedHttp& http() { return ScriptedHttp::current(); }
    // Needs at least one registration to have been sent, since it takes the last of them.
    static Json lastRegistration() { return Json::parse(http().sent(kRegistration).back().body); }
    static Json stored() { return Json::parse(device().files().read(kSaveFile).value_or("")); }

    // Members are destroyed in reverse order, so the application is gone before its home folder is
    // deleted.
    QTemporaryDir home;
    Settings settings = testSettings();
    std::optional<Application> app;
};

TEST_F(LifecycleTest, AFirstStartRegistersAndSavesOnlyWhenTheAppIsLeft) {
    launch();
    send(applicationStart);
    EXPECT_EQ(lastRegistration()["user_id"].text(), "abcattemul");
    EXPECT_FALSE(device().dialogs().isBusy());
    EXPECT_EQ(saveFile().firstTimeUser(), 0);

    // The next registration will fail, and the record must be saved all the same.
    http().answer(kRegistration, {.transportError = "refused"});
    EXPECT_FALSE(device().files().exists(kSaveFile));
    for (const SystemEvent event : {applicationSuspend, applicationResume, applicationExit})
        send(event);

    // One registration came from the start and one from the events after it. times_opened is 2 in
    // the same way: one for the start, one for leaving and coming back.
    EXPECT_EQ(http().sent(kRegistration).size(), 2u);
    EXPECT_EQ(stored()["times_opened"].number(), 2);
    EXPECT_EQ(stored()["firstTimeUser"].number(), 1);
    EXPECT_EQ(stored()["create_date"].number(), Runtime::kVirtualStart);
}

TEST(Lifecycle, WhatTheBackendServedSurvivesARestart) {
    Driver app(
        {.start = Driver::Start::EmptyStage, .prepare = [](Sandbox& sandbox) { sandbox.setCoins(321); }});
    app.waitUntil([] { return saveFile().firstTimeUser() == 1; });
    app.restart();
    EXPECT_EQ(Json::parse(*device().files().read(kSaveFile))["coins"].number(), 321);
    // The first run saved 1 and the restart added one, so the record was read back and not made
    // anew.
    EXPECT_EQ(saveFile().times_opened(), 2);
}

/// What an edition shows of its save record as it starts: its backend user, its recent views, its tracked
/// accounts and the graph of its tracked rows.
auto remembered(const MainApp& app) {
    return std::tuple(saveFile().user_id(), app.sees("RETRO ROOK"), saveFile().history().size(),
                      saveFile().promotions().size(), saveFile().sectectdGraph().value_or(""));
}

/// The digest of every file in those folders of the home, by its path there.
std::map<QString, QByteArray> digests(const QDir& home, const QStringList& folders) {
    std::map<QString, QByteArray> found;
    for (const QString& folder : folders) {
        // Takes only the files directly in the folder; a missing folder adds nothing.
        for (QDirIterator files(home.filePath(folder), QDir::Files); files.hasNext();) {
            QFile file(files.next());
            // A file that cannot be opened still gets an entry, so it shows up as a difference
            // instead of dropping out of the comparison.
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
            found[home.relativeFilePath(file.fileName())] =
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        }
    }
    return found;
}

TEST(Lifecycle, EditionsOnOneHomeEachKeepTheirOwnRecordAndPictures) {
    const QTemporaryDir home;
    {
        // The scope ends this app before its files are digested and before another edition starts
        // on the same home.
        MainApp youtube(
            {.home = home.path(), .prepare = [](Sandbox& sandbox) { sandbox.track("circuitsage"); }});
        youtube.open({.username = "@retrorook"});
        youtube.back();
        saveFile().setSectectdGraph("posts");
    }
    // The YouTube edition stays where all editions used to keep their files.
    const auto youtubeFiles = digests(home.path(), {"documents", "temporary"});
    ASSERT_TRUE(youtubeFiles.contains("documents/save_state.json"));
    {
        MainApp instagram({.edition = "brisquel", .home = home.path()});
        // None of the other edition's state may show here: no view of RETRO ROOK, no history, no
        // tracked account, and a graph other than the "posts" just chosen there.
        EXPECT_EQ(remembered(instagram), std::tuple("abcleuqsirb", false, 0u, 0u, "followers"));
        EXPECT_GT(instagram.calls("get_collections"), 0u) << "it asks for Popular collections of its own";
        for (const char* account : {"@circuitsage", "@retrorook"}) {
            instagram.open({.username = account});
            instagram.back();
        }
        EXPECT_EQ(saveFile().history().size(), 2u);
        saveFile().setSectectdGraph("val_max");
    }
    // A whole run of the second edition must leave the first one's files unchanged to the byte.
    EXPECT_EQ(digests(home.path(), {"documents", "temporary"}), youtubeFiles);
    EXPECT_FALSE(digests(home.path(), {"brisquel/temporary"}).empty());

    MainApp youtube({.home = home.path()});
    // One view and one tracked account, as the first run left them, and "posts" rather than the
    // other edition's "val_max".
    EXPECT_EQ(remembered(youtube), std::tuple("abcattemul", true, 1u, 1u, "posts"));
}

TEST_F(LifecycleTest, AStoredRecordCountsBeforeAnythingIsSent) {
    // The volume is stored in percent, so 50 becomes a master volume of 0.5. "later" is a member
    // the app does not know, there to show that saving keeps it.
    startOn(R"({"user_id":42,"gameThriveID":"p1","times_opened":7,"create_date":5,"volume":50,"later":[1]})");
    EXPECT_EQ(lastRegistration()["user_id"].number(), 42);
    EXPECT_EQ(lastRegistration()["game_thrive_id"].text(), "p1");
    EXPECT_EQ(device().audio().masterVolume(), 0.5);

    // New push ids cause another registration, which must carry the new id in place of the stored
    // one.
    localPush().reportIds("p2", "token");
    EXPECT_EQ(lastRegistration()["game_thrive_id"].text(), "p2");

    send(applicationExit);
    // 7 from the file and one for this start.
    EXPECT_EQ(stored()["times_opened"].number(), 8);
    EXPECT_EQ(stored()["create_date"].number(), 5);
    EXPECT_EQ(stored()["later"].encode(), "[1]");
}

TEST_F(LifecycleTest, ACutFileOrWrongTypesGiveACleanFirstStart) {
    // The first text breaks off inside a name; the second is sound JSON with a wrong type in each
    // member. In both, times_opened must come out as 1 and not 8, so neither the 7 nor the text
    // "7" is taken over.
    for (const char* text : {R"({"user_id":"old","times_opened":7,"cre)",
                             R"({"user_id":[1],"times_opened":"7","create_date":true,"volume":"loud"})"}) {
        startOn(text);
        EXPECT_EQ(saveFile().user_id(), "abcattemul");
        EXPECT_EQ(saveFile().times_opened(), 1);
        EXPECT_EQ(saveFile().create_date(), now());
        EXPECT_EQ(device().audio().masterVolume(), 1);
    }
}

TEST_F(LifecycleTest, KilledAtAnyMomentOfSavingItStartsOnTheOldRecordOrTheNew) {
    // The system ends a process at the very byte with which a file outgrows this limit; a limit beyond the
    // file's size lets the save end, rename included.
    const auto saveUpTo = [](rlim_t bytes) {
        // SIGXFSZ dumps core by default, and the zero limit keeps up to 200 deaths from leaving
        // such files.
        const rlimit noCore{}, fileSize{bytes, bytes};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        signal(SIGXFSZ, SIG_DFL);
        send(applicationSuspend);
        // Leaves without running destructors, so that nothing but the suspend can have written the
        // file.
        std::_Exit(0);
    };
    // Being cut off by the limit and finishing the save are both fine; any other signal or exit
    // code fails the test.
    const auto killedOrDone = [](int status) {
        return (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) ||
               (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    startOn(R"({"coins":9})");
    double storedCoins = 9;
    qsizetype storedLength = 0;
    // A fixed seed, so that the sequence of lengths and limits repeats from run to run.
    std::mt19937 random(200);
    for (int moment = 0; moment < 200; ++moment) {
        const int length = std::uniform_int_distribution(0, 30000)(random);
        // The coins tell the records apart, as each round writes a number not used before: round 3
        // writes 13, and the next start must find either 13 or what was last stored.
        saveFile().setCoins(10 + moment);
        saveFile().setEmail(QString(length, 'a'));
        // The limit may exceed the email's length by up to 2000 bytes, so some saves have room to
        // finish. With a length of 500 it is drawn from 0 to 2500.
        const auto bytes = rlim_t(std::uniform_int_distribution(0, length + 2000)(random));
        // The save runs in a child process, so the limits and the death stay there while the files
        // it wrote remain for the launch below.
        EXPECT_EXIT(saveUpTo(bytes), killedOrDone, "");
        launch();
        send(applicationStart);
        // Whole, whichever it is.
        const double coins = saveFile().coins();
        const qsizetype email = saveFile().email().value_or("").size();
        ASSERT_TRUE(coins == storedCoins || coins == 10 + moment) << "limit " << bytes << ", coins " << coins;
        // The email must come from the same record as the coins, or the file would be a mixture of
        // both.
        EXPECT_EQ(email, coins == storedCoins ? storedLength : length) << "limit " << bytes;
        // Whichever record was found is the old one for the next round.
        storedCoins = coins;
        storedLength = email;
    }
}

TEST_F(LifecycleTest, NothingIsSavedBeforeTheFirstLoad) {
    launch();
    device().files().write(kSaveFile, R"({"coins":9})");
    // No applicationStart has been sent, so the record in memory never took in the file, and
    // saving it here would wipe out the stored coins.
    send(applicationExit);
    EXPECT_EQ(stored().encode(), R"({"coins":9})");
}

TEST_F(LifecycleTest, AReloadBuildsTheSceneAnewButStartsNoServiceTwice) {
    launch({.afterSplashScene = "first"});
    stage().scenes().add<QV_Splash_Screen>("first");
    send(applicationStart);
    // A weak reference does not keep the scene alive, so it turns empty once the reload has
    // destroyed it.
    const Weak<Scene> oldScene = stage().scenes().current();
    ASSERT_TRUE(oldScene);
    // Set by hand so that the reload has a busy state to clear.
    device().dialogs().setBusy(true);

    // Saved before the reload, which must register the user of this record.
    QVG().saveFile = SaveFile::fresh("tester", 3);
    QVG().save.saveGame(saveFile());
    QVG().QV_Event_reload.dispatch();

    EXPECT_FALSE(oldScene);
    EXPECT_NE(stage().scenes().current(), nullptr);
    EXPECT_FALSE(device().dialogs().isBusy());
    EXPECT_EQ(lastRegistration()["user_id"].text(), "tester");
    EXPECT_FALSE(saveFile().firstTimeUser());
    // Still the one request from the first start; a service started again by the reload would have
    // added another.
    EXPECT_EQ(http().sent("/ternix/").size(), 1u);
}

TEST_F(LifecycleTest, AnAppleBuildMayTakeTheUserFromTheCloud) {
    // Has to be set before launch, which hands the settings to the application.
    settings.DEVICE_STORE = "apple";
    launch({.afterSplashScene = std::nullopt, .icloud = true});
    QVG().iCloud->set_User_ID("from-the-cloud");
    send(applicationStart);
    EXPECT_EQ(lastRegistration()["user_id"].text(), "from-the-cloud");
}

TEST_F(LifecycleTest, NothingOutlivesTheApplicationInAnyEdition) {
    // Compared with the counts at the start rather than with zero, since other objects may already
    // be alive in the process.
    const int jobs = Job::activeCount(), nodes = Node::liveCount();
    for (const Edition& edition : allEditions()) {
        settings = testSettings(edition.code);
        launch();
        send(applicationStart);
        // Gives work queued by the start a turn before the next launch tears the application down.
        loop().advance();
        EXPECT_EQ(lastRegistration()["game_name"].text(), edition.code);
    }
    app.reset();
    EXPECT_EQ(Job::activeCount(), jobs);
    EXPECT_EQ(Node::liveCount(), nodes);
}

}  // namespace
}  // namespace vl
