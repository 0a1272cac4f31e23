/*
 * Runs fight lines of the drive script on an empty stage. A line with an unknown fighter or stage
 * must throw an error that names it and leave no fight behind; a sound line must start one with
 * the fighters and stage it asks for.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "drive/driver.h"
#include "fight/match/game.h"
#include "fight/match/match.h"
#include "fight/rules/character_data.h"

namespace vl {
namespace {

using testing::HasSubstr;

TEST(Script, AFightStopsAtAFighterOrStageThatItDoesNotKnowAndNamesIt) {
    Driver driver({.start = Driver::Start::EmptyStage});
    std::ostringstream out;
    // The first line has two unknowns and the fighter is named before the stage. Empty names are
    // no error, so the third fails on its stage alone.
    const std::pair<const char*, const char*> unknown[] = {
        {"fight 2, NOPE, NOPE, Nowhere", "fighter \"NOPE\""},
        {"fight 1, RYX, Senatrix", "fighter \"Senatrix\""},
        {"fight 0, , , Nowhere", "stage \"Nowhere\""},
    };
    for (const auto& [line, named] : unknown) {
        try {
            runScript(driver, line, out);
            ADD_FAILURE() << line << " plays";
        } catch (const DriveError& error) {
            EXPECT_THAT(error.what(), HasSubstr(named));
        }
    }
    EXPECT_TRUE(driver.all<fight::FightShow>().empty());

    runScript(driver, "fight 2, PIP LOWRY, female, Boxing Ring", out);
    ASSERT_EQ(driver.all<fight::FightShow>().size(), 1u);
    fight::Match& match = driver.all<fight::FightShow>().front()->match();
    EXPECT_EQ(match.fighter(1).state.ID, "PIP LOWRY");
    EXPECT_TRUE(fight::character_data::IS_SHE(match.fighter(2).state.ID));
    EXPECT_STREQ(match.arena().stage().name, "Boxing Ring");
}

}  // namespace
}  // namespace vl
