/*
 * Runs the complete app through a driver and judges it by the requests its sandbox received, the
 * save record and the output of script commands. A helper turns that output into JSON values, so a
 * test can feed the result of one command into the next.
 */
#include <sstream>

#include "core/globals.h"
#include "drive/script.h"

// The whole app on its sandbox, over real HTTP.

namespace vl {
namespace {

std::vector<Json> printedBy(Driver& driver, const QString& script) {
    std::ostringstream out;
    runScript(driver, script, out);
    std::vector<Json> lines;
    // Each line is one JSON value. Trimming removes the final line break, which would otherwise
    // add an empty last entry.
    for (const QByteArray& line : QByteArray::fromStdString(out.str()).trimmed().split('\n'))
        lines.push_back(Json::parse(line));
    return lines;
}

TEST(EndToEnd, FreshInstallRegistersAndGetsItsCoinsOnlyFromASignedReply) {
    for (const bool isForged : {false, true}) {
        // The fault has to be in place before the app starts, because registration is its first
        // request.
        Driver driver({.start = Driver::Start::EmptyStage, .prepare = [&](Sandbox& sandbox) {
                           if (isForged)
                               sandbox.inject("create_person", Fault::forge());
                       }});
        driver.wait(500);
        const sandbox::Request first = driver.sandbox().requests("create_person").at(0);
        EXPECT_EQ(first.text("call_cnt") + first.text("game_name") + first.text("version"), "1lumetta6.34");
        EXPECT_EQ(saveFile().coins(), isForged ? 0 : driver.sandbox().coins());
        EXPECT_EQ(saveFile().settings()["blog"].size() > 0, !isForged);
    }
}

TEST(EndToEnd, ASearchResultIsLookedUp) {
    Driver driver({.start = Driver::Start::EmptyStage});
    const QString id = printedBy(driver, "search circuit").at(0).at(0)["id"].text().value();
    // Drops the requests of the search, so that the list below belongs to the lookup alone.
    driver.sandbox().clearRequests();

    const std::vector<Json> records = printedBy(driver, "lookup " + id);
    ASSERT_GE(records.size(), 2);
    for (const Json& record : records)
        EXPECT_EQ(record["username"].text(), id);

    QStringList endpoints;
    for (const sandbox::Request& request : driver.sandbox().requests())
        endpoints += request.endpoint;
    // The cache request must occur once but may come at any point, so it is taken out before the
    // order is compared.
    EXPECT_EQ(endpoints.removeAll("get_info_cache"), 1);
    EXPECT_THAT(endpoints, testing::ElementsAre("account_page", "feed", "get_profile", "get_info"));
}

}  // namespace
}  // namespace vl
