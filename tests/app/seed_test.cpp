#include <QRegularExpression>

#include <sstream>

#include "drive/driver.h"
#include "drive/script.h"

namespace vl {
namespace {

/// What a run prints, but for the sandbox's port, which is any free one.
QString printedBy(quint64 seed, const QString& script) {
    Driver driver({.seed = seed});
    std::ostringstream out;
    runScript(driver, script, out);
    return QString::fromStdString(out.str()).replace(QRegularExpression(R"(127\.0\.0\.1:\d+)"), "HOST");
}

TEST(Seed, ARunRepeatsItselfWithItsSeedAndAnotherSeedReachesTheSandbox) {
    // The answers carry the channel's history and the backend's signature.
    const QString script = "wait 500\nlookup circuitsage\n";
    const QString first = printedBy(5, script);
    // Compared whole, since a record's text is too long to read in a failure.
    EXPECT_TRUE(printedBy(5, script) == first);
    EXPECT_FALSE(printedBy(6, script) == first);
}

TEST(Seed, ASeededSeriesOfMatchesPlaysTheSameWhateverRanBeforeIt) {
    // Home's glitter and the other screens' effects draw from the app's random source while a match plays,
    // and a match that still plays, or whose slow motion runs on, would share the fight show's state.
    constexpr quint64 kSeed = 94001;
    const QString series = "framing 2\n";
    const std::string alone = printedBy(kSeed, series).toStdString();
    ASSERT_NE(alone, "");
    for (const QString before :
         {"wait 20\n", "tap Settings\n", "fight 1\nwait 120000\n", "fight 1\n", "framing 2\n"}) {
        const std::string printed = printedBy(kSeed, before + series).toStdString();
        EXPECT_TRUE(printed.ends_with(alone)) << qPrintable(before) << printed;
    }
}

}  // namespace
}  // namespace vl
