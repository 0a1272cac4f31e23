/*
 * Runs the Popular tab end to end against a sandboxed server and checks which collection is
 * chosen, how its accounts are listed and what a refresh changes. PopularTab starts the app with a
 * fixed answer already injected, opens the tab and reads the screen back as plain text through
 * rows() and selectedChips(). A refresh is forced by backdating the saved fetch stamp and
 * resuming, so an altered answer has to be injected before the resume. The name filter is tested
 * alone, without the app.
 */
#include <gtest/gtest.h>

#include <QDirIterator>

#include "core/globals.h"
#include "core/setup.h"
#include "data/collection_lists.h"
#include "drive/driver.h"
#include "engine/base/loop.h"
#include "screens/collections/card_badges.h"
#include "screens/collections/card_collections.h"
#include "screens/collections/chip_strip.h"
#include "screens/collections/collection_rows.h"
#include "screens/common/chip.h"

namespace vl {
namespace {

// The users cover a fall, a change that is text, a missing position, a true error and an error
// that is an empty string. An id with "../" would carry a file named after it out of its folder,
// which the sharing test looks for.
constexpr char kCollections[] = R"({
  "collections": [
    {"id": "top_movers_day", "title": "Movers", "description": "On the move", "sub_key": "metrics", "this": "followers"},
    {"id": "../cooks", "title": "Cooks", "description": "In the kitchen", "sub_key": "metrics", "this": "followers"},
    {"id": "nobody", "title": "Nobody", "description": "Empty"}],
  "users": [
    {"related": ["top_movers_day", "../cooks"],
     "user": {"username": "faller", "metrics": {"followers": 1500}, "insight": {"change_x": -0.035}, "pos:top_movers_day": -2}},
    {"related": ["top_movers_day"],
     "user": {"username": "odd", "metrics": {}, "insight": {"change_x": "much"}, "pos:top_movers_day": 0}},
    {"related": ["top_movers_day"],
     "user": {"username": "riser", "nice_name": "Eighteen letters!!", "metrics": {}, "insight": {"change_x": 0.1234}}},
    {"related": ["top_movers_day"], "user": {"username": "broken", "error": true}},
    {"related": ["../cooks"], "user": {"username": "shy", "nice_name": "Mister Shy", "metrics": {}, "error": ""}}]})";

Fault ownCollections() {
    return Fault::edit([](const Json& data) { data.merge(Json::parse(kCollections)); });
}

/// The texts within a group, in the order in which they were added.
QStringList textsOf(const Driver& driver, const Group& group) {
    QStringList texts;
    for (const Text* text : driver.all<Text>(group))
        texts += text->text();
    return texts;
}

class PopularTab : public testing::Test {
protected:
    PopularTab() {
        driver.wait(500);
        driver.tap("Popular");
        driver.wait(500);
    }

    QString rows() const {
        QStringList lines;
        for (const CollectionRow* row : driver.all<CollectionRow>())
            lines += textsOf(driver, *row).join(' ');
        return lines.join('\n');
    }

    QStringList selectedChips() const {
        QStringList titles;
        for (const card_collectionItem* chip :
             driver.all<card_collectionItem>(driver.find<card_collections>())) {
            if (chip->isSelected())
                titles += textsOf(driver, *chip);
        }
        return titles;
    }

    void choose(const QString& title) {
        driver.tap(title);
        driver.wait(300);
    }

    // Whether the resume fetches depends on the age: 3600 seconds send nothing, 3601 send one
    // request.
    void resumeWithCollectionsAged(int seconds) {
        saveFile().setCollectionsLastUpdate(double(now() - seconds));
        driver.resume();
        driver.wait(200);
    }

    // The fixture is merged before `change` runs, so `change` can count on Movers at 0, Cooks at 1
    // and Nobody at 2, whatever an earlier call did.
    void answerWith(const std::function<void(const Json& collections)>& change) {
        driver.sandbox().release();
        driver.sandbox().inject("get_collections", Fault::edit([change](const Json& data) {
                                    data.merge(Json::parse(kCollections));
                                    change(data["collections"]);
                                }));
        resumeWithCollectionsAged(3601);
    }

    // Built before the constructor's body runs, though declared last, so the answer is in place by
    // the time the body taps Popular.
    Driver driver{{.prepare = [](Sandbox& sandbox) { sandbox.inject("get_collections", ownCollections()); }}};
};

// The typed characters must occur in order, in either case, with nothing but letters in between.
// "mr" fits "Mister" across "iste", and fits "m.mister" by starting over at the second m, since
// the dot breaks the first try. Typed signs such as "." and "[" stand for themselves. The last
// name holds no b: a search that tried every way to spread 40 letters over 5000 would not come to
// an end.
TEST(CollectionFilter, AllowsOnlyLettersBetweenTheTypedCharacters) {
    const std::tuple<QString, QString, bool> cases[] = {
        {"Mister", "mr", true},
        {"MR ROBOT", "mr", true},
        {"M.R", "mr", false},
        {"Mr Robot", "m r", true},
        {"m.mister", "mr", true},
        {"abc", "a.c", false},
        {"a.c", "a.c", true},
        {"50% [x]", "% [", true},
        {"abc", "[a-c]", false},
        {"Élodie", "él", true},
        {"a1b", "ab", false},
        {"ab", "abb", false},
        {QString(5000, 'a'), QString(40, 'a') + 'b', false},
    };
    for (const auto& [name, typed, matches] : cases)
        EXPECT_EQ(matchesFilter(name, typed), matches)
            << qPrintable(typed) << " in " << qPrintable(name.left(20));
}

TEST_F(PopularTab, OpensTheFirstCollectionRankedByItsFigure) {
    EXPECT_EQ(textsOf(driver, driver.find<card_collections>()).join('|'),
              "Movers|Cooks|Nobody|Trending|Top Posts");
    EXPECT_EQ(selectedChips(), QStringList{"Movers"});
    // The change of -0.035 shows as -3.5% and stands above the 0% of odd, whose change is a word.
    // Riser has no position and gets a plus, and its 18 characters are cut to 15 and three dots.
    // The account with a true error is left out.
    EXPECT_EQ(rows(), "#1 + 12.34% EIGHTEEN LETTER...\n#2 -2 -3.5% FALLER\n#3 - 0% ODD");
    for (const Image* arrow : driver.all<Image>(*driver.all<CollectionRow>()[1])) {
        EXPECT_EQ(arrow->rotation(), 180);
        EXPECT_EQ(arrow->tint(), setup().COLOR_RED);
    }

    choose("Cooks");
    // Shy has no follower count and reads hidden, yet it is listed, as its error is empty.
    EXPECT_EQ(rows(), "#1 + 1.5K FALLER\n#2 + hidden MISTER SHY");
    choose("Nobody");
    EXPECT_TRUE(driver.sees("No results. Try searching!"));
}

TEST_F(PopularTab, TypingFiltersAllCollections) {
    driver.tap("Search.png");
    driver.type("mr shy");
    EXPECT_EQ(rows(), "#1 + 0% MISTER SHY");
    EXPECT_TRUE(selectedChips().isEmpty());

    driver.eraseText();
    EXPECT_EQ(driver.all<CollectionRow>().size(), 3);
    EXPECT_TRUE(driver.sees("Filtering"));
}

TEST_F(PopularTab, FetchesAgainOnlyAfterMoreThanAnHour) {
    // Drops the requests made at launch, so that the counts below hold those of the resumes alone.
    driver.sandbox().clearRequests();
    resumeWithCollectionsAged(3600);
    EXPECT_EQ(driver.sandbox().requests("get_collections").size(), 0);
    resumeWithCollectionsAged(3601);
    EXPECT_EQ(driver.sandbox().requests("get_collections").size(), 1);
}

TEST_F(PopularTab, TheChoiceFollowsItsCollectionThroughARefresh) {
    choose("Cooks");
    answerWith([](const Json& collections) {
        // Cooks moves from second place to first with a new description. A choice kept by position
        // would land on Movers, and one kept as an old record would show the old text.
        collections.at(1).set("description", "At the stove");
        collections.setItems({collections.at(1), collections.at(0)});
    });
    EXPECT_EQ(selectedChips(), QStringList{"Cooks"});
    EXPECT_TRUE(driver.sees("At the stove"));

    answerWith([](const Json& collections) { collections.setItems({collections.at(0)}); });
    EXPECT_EQ(selectedChips(), QStringList{"Movers"});
    EXPECT_TRUE(driver.sees("On the move"));
    EXPECT_FALSE(driver.sees("At the stove"));
}

TEST_F(PopularTab, AVanishedChoicePassesToTheCollectionInItsPlaceAndAFilterHolds) {
    // Past the new record's end, the choice passes to the first collection.
    choose("Nobody");
    ASSERT_TRUE(driver.sees("No results. Try searching!"));
    // Nobody was third, and this answer leaves two chips, Trending and Top Posts, so none stands
    // in its place.
    answerWith([](const Json& collections) { collections.setItems({}); });
    EXPECT_EQ(selectedChips(), QStringList{"Trending"});
    EXPECT_TRUE(driver.sees("Trending accounts"));
    EXPECT_FALSE(driver.sees("No results. Try searching!"));

    // While the user filters, the filter holds over the new record, and the choice passes on unseen.
    answerWith([](const Json&) {});
    choose("Cooks");
    driver.tap("Search.png");
    driver.type("mr");
    ASSERT_TRUE(selectedChips().isEmpty());
    const QString filtered = rows();
    answerWith([](const Json&) {});
    EXPECT_TRUE(selectedChips().isEmpty());
    EXPECT_TRUE(driver.sees("Filtering"));
    EXPECT_EQ(rows(), filtered);
    // Cooks was second and is missing here, so the choice passes to Movers, now second, though no
    // chip may show it yet.
    answerWith([](const Json& collections) { collections.setItems({collections.at(2), collections.at(0)}); });
    EXPECT_TRUE(selectedChips().isEmpty());
    EXPECT_TRUE(driver.sees("Filtering"));
    EXPECT_FALSE(rows().isEmpty());

    // Choosing a chip ends the filter.
    driver.tap("Movers");
    EXPECT_EQ(selectedChips(), QStringList{"Movers"});
    EXPECT_TRUE(driver.sees("On the move"));
}

TEST_F(PopularTab, ARefreshLeavesTheStripWhereTheUserLeftIt) {
    choose("Top Posts");
    const auto strip = [this] { return driver.find<ChipStrip>().offset().x(); };
    ASSERT_GT(strip(), 40) << "the chips need more room than the screen";
    // The drag shifts the strip from where choosing Top Posts had put it. A refresh that scrolled
    // to the selected chip again would undo that.
    const QPointF chip = driver.see("Cooks").contentBounds().center();
    driver.drag(chip, chip + QPointF(30, 0));
    driver.wait(300);
    const double left = strip();

    // Once as the strip stands, and once in the middle of the reveal that a tap starts.
    answerWith([](const Json&) {});
    EXPECT_EQ(strip(), left);
    EXPECT_EQ(selectedChips(), QStringList{"Top Posts"});
    driver.tap("Movers");
    driver.wait(100);
    answerWith([](const Json&) {});
    EXPECT_EQ(strip(), 0);
}

TEST_F(PopularTab, ACleanedChooserHearsNoneOfItsRequests) {
    // With the answers held, a second request can start while the first is open. An answer that
    // still reached the cleaned chooser would renew the stamp.
    driver.sandbox().inject("get_collections", Fault::hold());
    resumeWithCollectionsAged(4000);
    resumeWithCollectionsAged(4000);
    const double stamp = saveFile().collectionsLastUpdate();
    driver.find<card_collections>().clean();
    driver.sandbox().release();
    driver.wait(500);
    EXPECT_EQ(saveFile().collectionsLastUpdate(), stamp);
}

TEST_F(PopularTab, TheSharedPictureStaysInTheDocumentsAndGoesWithItsList) {
    // Searches the whole home folder to find a picture that strayed. Hidden files count too,
    // because a name that begins with a dot, as the id of Cooks does, is hidden on Unix.
    const auto sharedFiles = [this] {
        QStringList folders;
        for (QDirIterator files(driver.home(), {"*_graph*"}, QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
             files.hasNext();)
            folders += files.nextFileInfo().dir().dirName();
        return folders;
    };
    choose("Cooks");
    driver.tap("Share.png");
    driver.wait(300);
    EXPECT_EQ(sharedFiles(), QStringList{"documents"});
    EXPECT_FALSE(driver.sees("by Vistaloom for"));

    driver.back();
    driver.wait(300);
    choose("Movers");
    EXPECT_TRUE(sharedFiles().isEmpty());
}

TEST_F(PopularTab, ATopPostLeadsToItsAccountAndItsBadges) {
    resumeWithCollectionsAged(3601);  // By now the day's top posts are there to be merged.
    choose("Top Posts");
    driver.tap("#1");
    driver.wait(500);
    driver.tap("View Profile");
    driver.waitFor("Belongs to");
    EXPECT_TRUE(textsOf(driver, driver.find<card_badges>()).contains("Top Posts"));
}

TEST(TrendingCollection, FollowsTrendingAccountsThatComeAfterTheCollections) {
    // Needs its own driver, because create_person has to be held from the launch on. Trending
    // opens empty and must fill once the answers are released, with no further tap.
    Driver driver{{.prepare = [](Sandbox& sandbox) { sandbox.inject("create_person", Fault::hold()); }}};
    driver.wait(500);
    driver.tap("Popular");
    driver.wait(500);
    driver.tap("Trending");
    driver.wait(300);
    EXPECT_TRUE(driver.sees("No results. Try searching!"));

    driver.sandbox().release();
    driver.wait(500);
    EXPECT_TRUE(driver.sees("Trending accounts"));
    EXPECT_GE(driver.all<CollectionRow>().size(), 5);
    driver.tap("#1");
    driver.waitFor("Belongs to");
    EXPECT_TRUE(textsOf(driver, driver.find<card_badges>()).contains("Trending"));
}

}  // namespace
}  // namespace vl
