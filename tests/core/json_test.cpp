/*
 * Pins down how numbers turn into text and back, and how Json shares, copies, encodes and converts
 * its contents. A Json works as a handle: copies and looked-up members refer to the same data, and
 * clone() makes data of its own.
 */
#include "core/json.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace vl {
namespace {

TEST(NumberText, HasFourteenDigitsAndNoNegativeZero) {
    // 0.07 * 100 is slightly more than 7 in binary, and fourteen digits round that error away.
    const std::pair<double, const char*> cases[] = {
        {150, "150"},
        {6.34, "6.34"},
        {0.07 * 100, "7"},
        {-0.0, "0"},
        {-12.5, "-12.5"},
        {98765432101.0, "98765432101"},
        {1.0 / 3, "0.33333333333333"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
    // A half goes to the even neighbour, and a value that rounds to zero loses its minus sign.
    EXPECT_EQ(fixedText(2.5, 0), "2");
    EXPECT_EQ(fixedText(-0.001, 2), "0.00");
}

TEST(NumberText, OnlyFiniteNumbersAreRead) {
    EXPECT_EQ(parseNumber(" 3.50 "), 3.5);
    for (const char* text : {"", "nan", "inf", "1e999", "12px", "1,000"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Json, SurvivesARoundTripAndNeverWritesWhatCannotBeRead) {
    const Json json =
        Json::parse(R"({"a":[1,2.5,{"b":"q\"\\\n\u0001é"}],"empty":[],"no":false,"null":null})");
    json.set("whole", 150.0);
    json.set("broken", qQNaN());
    // Neither the null that was parsed nor the NaN that was set appears in the text.
    EXPECT_EQ(json.encode(), R"({"a":[1,2.5,{"b":"q\"\\\n\u0001é"}],"empty":[],"no":false,"whole":150})");
    // The cut leaves the object open at "whole":1, and the result is absent as a whole instead of
    // half filled.
    EXPECT_TRUE(Json::parse(json.encode().chopped(3)).isAbsent());
}

TEST(Json, CopiesWriteThroughAndClonesDoNot) {
    const Json account = Json::parse(R"({"metrics":[]})");
    const Json clone = account.clone();
    // The empty list becomes an object in place, which account sees because the looked-up member
    // shares its data.
    account["metrics"].set("followers", 5);
    EXPECT_EQ(account.encode(), R"({"metrics":{"followers":5}})");
    EXPECT_EQ(clone.encode(), R"({"metrics":[]})");
}

TEST(Json, WrongTypesReadAsAbsent) {
    const Json json = Json::parse(R"({"count":"12","list":[1],"zero":0})");
    // number() takes real numbers only, while asNumber() also converts text.
    EXPECT_FALSE(json["count"].number());
    EXPECT_EQ(json["count"].asNumber(), 12);
    EXPECT_TRUE(json["list"]["key"]["deeper"].isAbsent());
    // Zero counts as true here, unlike in C++.
    EXPECT_TRUE(json["zero"].isTruthy());
}

TEST(Json, ACloneKeepsWhatIsSharedAndEndsOnACycle) {
    const Json list = Json::array({1});
    const Json source = Json::object({{"a", list}, {"b", list}});
    source.set("self", source);
    const Json copy = source.clone();

    EXPECT_TRUE(copy["a"].sharesWith(copy["b"]));
    EXPECT_FALSE(copy["a"].sharesWith(list));
    EXPECT_TRUE(copy["self"].sharesWith(copy));
    // Both cycles are opened before the values go out of scope.
    source.remove("self");
    copy.remove("self");
}

}  // namespace
}  // namespace vl
