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

}  // namespace
}  // namespace vl
