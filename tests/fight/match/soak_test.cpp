#include "match_fixture.h"

namespace vl::fight {
namespace {

/// Enough for every fighter to stand on each side. The driver's `soak` plays as many as one likes.
constexpr int kMatches = 32;
constexpr int kBatches = 4;

class Soak : public MatchTest, public testing::WithParamInterface<int> {};

TEST_P(Soak, EveryMatchEndsAsScriptedAndLeavesNothingBehind) {
    constexpr int kBatchSize = kMatches / kBatches;
    for (int number = GetParam() * kBatchSize; number < (GetParam() + 1) * kBatchSize; ++number) {
        const MatchReport report = playSoakMatch(number, kMatches);
        EXPECT_EQ(report.fault, "") << "match " << number;
        EXPECT_LT(report.seconds, 120) << "match " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, Soak, testing::Range(0, kBatches));

}  // namespace
}  // namespace vl::fight
