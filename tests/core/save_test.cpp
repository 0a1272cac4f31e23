/*
 * Tests loading, merging, checking and writing the save file, and the age limit for cached files.
 * Most tests put a text on the disk, run it through the save store and compare the record or the
 * bytes that result. A full disk is imitated with a limit on file size that holds for the whole
 * process, so it must last no longer than the one call under test.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/data_files.h"
#include "support/log_capture.h"
#include "support/test_core.h"

namespace vl {
namespace {

const File kSaveFile{Folder::Documents, "save_state.json"};

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    // Passing the limit raises SIGXFSZ, which ends the process by default. Once the signal is
    // ignored, the write merely fails.
    FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit drops, to 16 bytes. The hard limit has to stay, because an ordinary
        // process could not raise it again.
        const rlimit tiny{16, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        // The limit goes back first, so no write can meet it after the old handler has returned.
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

TEST(SaveGame, MergesShallowlyAndKeepsWhatItDoesNotKnow) {
    const TestCore app;
    // The file's "settings" replaces the whole table, so this list must be gone after loading.
    saveFile().settings().set("blog", Json::array({1}));
    device().files().write(kSaveFile, R"({"coins":25,"user_id":77,"settings":{"a":1},"future":[{"x":[]}]})");

    QVG().save.loadGame(saveFile());
    ASSERT_TRUE(QVG().save.saveGame(saveFile()));

    // The id is read as text although the file holds a number, and it is written back as a number.
    EXPECT_EQ(saveFile().user_id(), "77");
    EXPECT_TRUE(saveFile().effectsOn());
    const QByteArray written = *device().files().read(kSaveFile);
    for (const char* part :
         {R"("coins":25,)", R"("settings":{"a":1})", R"("future":[{"x":[]}])", R"("user_id":77)"})
        EXPECT_TRUE(written.contains(part)) << part;
}

TEST(SaveGame, ABrokenFileChangesNothing) {
    const TestCore app;
    const Json before = saveFile().json().clone();
    // The second text breaks off after a readable "coins", which must not slip into the record.
    for (const char* text : {"", R"({"coins":25,"hist)", "[1,2]", "7"}) {
        device().files().write(kSaveFile, text);
        QVG().save.loadGame(saveFile());
        EXPECT_EQ(saveFile().json(), before) << text;
    }
}

TEST(SaveGame, AFullDiskLeavesTheOldFileWhole) {
    const TestCore app;
    QVG().save.saveGame(saveFile());
    const auto before = device().files().read(kSaveFile);
    saveFile().setCoins(99);

    const LogCapture log;
    // The comma keeps the temporary FullDisk alive until the end of this statement, so the limit
    // covers saveGame() and is lifted before the file is read again.
    const bool saved = (FullDisk(), QVG().save.saveGame(saveFile()));

    EXPECT_FALSE(saved);
    EXPECT_EQ(device().files().read(kSaveFile), before);
    EXPECT_TRUE(log.contains("Could not write"));
}

TEST(SaveGame, AScrambledStoreReadsWhatItWrote) {
    const TestCore app;
    saveFile().setEmail("zoë@mail.example");
    const QV_SaveGame store("other.json", QV_SaveGame::Form::Scrambled);
    store.saveGame(saveFile());
    const SaveFile read;
    store.loadGame(read);

    EXPECT_EQ(read.json(), saveFile().json());
    EXPECT_FALSE(device().files().read({Folder::Documents, "other.json"})->contains("mail"));
    // A store with a name of its own leaves the standard file alone.
    EXPECT_FALSE(device().files().exists(kSaveFile));
}

TEST(SaveFile, TheCheckResetsOnlyWhatIsUnusable) {
    const TestCore app;
    const SaveFile record(
        Json::parse(R"({"coins":"many","tip":3,"history":5,"orders":[],"settings":{"a":1}})"));
    record.checkSaveFile();

    EXPECT_EQ(record.json()["coins"], Json(0));
    EXPECT_EQ(record.tip(), 3);
    EXPECT_TRUE(record.json()["history"].isTable());
    // An existing table keeps its entries and gains the ones it lacks.
    EXPECT_EQ(record.settings().encode(), R"({"a":1,"blog":[]})");
    EXPECT_EQ(record.sectectdGraph(), "val_max");
    EXPECT_EQ(record.accountsAllowed(), setup().accounts_allowed);
}

TEST(DataFiles, AFileIsStaleFromItsLimitOn) {
    const TestCore app;
    const File file{Folder::Temporary, "a.png"};
    EXPECT_EQ(shouldUpdateFile(file), FileAge::Missing);
    device().files().write(file, "x");
    loop().skipCalendar(kCacheLifeSeconds - 1);
    EXPECT_EQ(shouldUpdateFile(file), FileAge::Young);
    loop().skipCalendar(1);
    EXPECT_EQ(shouldUpdateFile(file), FileAge::Stale);
}

}  // namespace
}  // namespace vl
