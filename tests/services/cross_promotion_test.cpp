/*
 * Feeds the cross promotion a series of server answers, one request each, and checks after each
 * that the list of promoted apps still holds what the first answer brought.
 */
#include "services/cross_promotion.h"

#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

TEST(CrossPromotion, OnlyAListReplacesTheListAndOnlyItsObjectsCount) {
    const TestCore app({.adjust = ScriptedHttp::install});
    QV_Ternix ternix;
    // The first answer counts in spite of its status 500: 7 is no object and is dropped, which
    // leaves two entries. The others hold no array, so those two must stay.
    const HttpResponse answers[] = {
        {500, R"({"data":{"cross_promotions":[7,{"id":3,"icon":"https://a.example/i"},{}]}})"},
        {200, R"({"data":{"cross_promotions":"none"}})"},
        {200, R"({"data":{"cross_promotions":{"id":1}}})"},
        {200, "<html>"},
        {0, {}, "refused"}};
    for (const HttpResponse& answer : answers) {
        ternix.init();
        ScriptedHttp::current().answer("http://127.0.0.1:1/ternix/?game_name=lumetta", answer);
        ASSERT_EQ(promotedApps().size(), 2u);
    }
    EXPECT_EQ(promotedApps()[0].id(), "3");
    EXPECT_EQ(promotedApps()[0].cardAddress(), "https://a.example/i");
}

}  // namespace
}  // namespace vl
