/*
 * Checks how the small account views turn records into text: the rows of the search results, the
 * history and recent strips, and the trending tile. Each test builds records from short JSON, puts
 * one view on an empty stage, and compares all its texts joined into one string. It then taps or
 * drags to see what the callbacks report.
 */
#include "fixture.h"
#include "screens/lookup/overlay_search.h"
#include "screens/main/account_strips.h"
#include "screens/main/card_trending.h"

namespace vl {
namespace {

class AccountViews : public testing::Test {
protected:
    // Single quotes become double ones, so the literals need no escaping. The data itself must
    // therefore hold no apostrophe.
    static Json parse(QByteArray text) { return Json::parse(text.replace('\'', '"')); }

    QStringList textsOf(const Group& view) const {
        QStringList texts;
        for (const Text* text : app.all<Text>(view))
            texts += text->text();
        return texts;
    }

    Driver app{{.start = Driver::Start::EmptyStage}};
};

TEST_F(AccountViews, ResultRowsCutNamesAndShowWhatCountsTheyHave) {
    // Sixteen letters fit, and seventeen are cut to fourteen and three dots. An empty or absent
    // name gives way to the id. The count "1500" becomes 1.5K while "54.8K" stays as it is, hidden
    // followers are named so, and an account without metrics shows only its name.
    const Json rows = parse(
        "[{'id':'a','nice_name':'sixteen lettérs!','metrics':{'followers':'54.8K','posts':'1500'}},"
        "{'id':'b','nice_name':'seventeen letters','metrics':{'followers':2500}},"
        "{'id':'c','nice_name':'','followers_hidden':true,'metrics':{'followers':0}},"
        "{'id':'d'}]");
    std::vector<std::optional<QString>> reported;
    auto& page = present<overlay_search>(
        stage().top(),
        {.search_items = SearchResult::listFrom(rows), .onClose = [&](auto id) { reported.push_back(id); }});
    app.wait(600);
    // The first three texts come before the rows and are skipped.
    EXPECT_EQ(textsOf(page).mid(3).join('|'),
              "1.|SIXTEEN LETTéRS!|54.8K|Videos|1.5K|2.|SEVENTEEN LETT...|2.5K|3.|C|hidden|4.|D");

    app.tap("2.");
    // A drag of 90 to the right leaves the page open, and one of 120 closes it with an empty id.
    // The tap before only reported "b".
    app.drag({20, 400}, {110, 400});
    app.wait(300);
    EXPECT_TRUE(page.isShowing());
    app.drag({20, 400}, {140, 400});
    app.wait(300);
    EXPECT_EQ(reported, (std::vector<std::optional<QString>>{"b", std::nullopt}));
}

TEST_F(AccountViews, StripsSkipAccountsWithoutMetricsAndReportATap) {
    const auto accounts = AccountRecord::listFrom(
        parse("[{'username':'a','nice_name':'Abracadabra','metrics':{'followers':1500}},"
              "{'username':'skipped'},"
              "{'username':'tenléttérs','nice_name':'','metrics':{}}]"));
    QString tapped;
    auto& strip =
        stage()
            .add<overlay_history>(
                {.title = "Strip",
                 .history = accounts,
                 .callBack = [&](const QString& id, const QString& name) { tapped = id + ':' + name; },
                 .height = 220})
            .at(metrics().centre());
    // Ten letters fit here, so the eleven of "Abracadabra" are cut to nine and three dots. Missing
    // followers show as 0.
    EXPECT_EQ(textsOf(strip).join('|'), "Strip|ABRACADAB...|1.5K|TENLÉTTÉRS|0");
    const auto tiles = app.all<card_history>(strip);
    EXPECT_EQ(tiles.at(0)->right(), tiles.at(1)->left());
    app.tap("1.5K");
    // The callback gets the whole name, not the cut one.
    EXPECT_EQ(tapped, "a:Abracadabra");

    auto& movable =
        stage().add<overlay_recent>({.history = std::vector(10, accounts[0]), .width = 640, .height = 220});
    movable.update_content(accounts);
    // Positions are held between -1000 and 400: each limit can be reached, and one step beyond it
    // is pulled back.
    for (const auto& [wanted, reached] : {std::pair(-1000, -1000), {-1001, -1000}, {400, 400}, {401, 400}}) {
        movable.move(wanted);
        EXPECT_EQ(movable.getMovePos().x(), reached);
    }
}

TEST_F(AccountViews, TheTrendingTileCutsLaterAndZeroesWhatIsMissing) {
    const AccountRecord account(
        parse("{'username':'a','nice_name':'Abracadabra','metrics':{},'insight':{'score':71}}"));
    QString tapped;
    // The weak reference lets the test see that the hidden tile was destroyed, where a plain one
    // would dangle.
    const Weak<card_trending> tile =
        stage()
            .add<card_trending>(
                {.account = account, .callBack = [&](const QString& id, const QString&) { tapped = id; }})
            .at(metrics().centre());
    EXPECT_EQ(textsOf(*tile).join('|'), "ABRACADABRA|Score|0|71");
    EXPECT_EQ(account.metrics().followers(), 0);
    EXPECT_FALSE(app.sees("verified_badge.png"));
    app.tap("71");
    EXPECT_EQ(tapped, "a");

    account.setNiceName("Abracadabras");
    // This tile has room for eleven letters, so it takes twelve to be cut, again to nine and three
    // dots.
    EXPECT_EQ(textsOf(stage().add<card_trending>({.account = account})).first(), "ABRACADAB...");
    tile->hide();
    app.wait(600);
    EXPECT_FALSE(tile);
}

}  // namespace
}  // namespace vl
