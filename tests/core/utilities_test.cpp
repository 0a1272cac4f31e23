/*
 * Pins down the small helpers the rest of the program leans on: number, money and time texts,
 * colors, text cutting, escaping, lists, logging, table copies and ray casts. Most tests are
 * tables of an input and its exact result, chosen at the edges where rounding or a change of unit
 * decides. Tests that need a clock, timers or a stage create a core first; the logger tests
 * capture the log before they write to it.
 */
#include <QRegularExpression>

#include "core/colors.h"
#include "core/lists.h"
#include "core/logger.h"
#include "core/numbers.h"
#include "core/ray_cast.h"
#include "core/tables.h"
#include "core/texts.h"
#include "core/times.h"
#include "core/urls.h"
#include "engine/display/shapes.h"
#include "support/log_capture.h"
#include "support/test_core.h"

namespace vl {
namespace {

TEST(Numbers, ShortAndGroupedForms) {
    // The unit is chosen before rounding, so 999950 becomes 999.95 thousands and then 1000.0K, not
    // 1.0M. Billions are the largest unit, hence 1500.0B.
    for (const auto& [value, text] : {std::pair{999.0, "999"},
                                      {12.3456, "12.3456"},
                                      {1000, "1.0K"},
                                      {1150, "1.1K"},
                                      {999950, "1000.0K"},
                                      {-2500, "-2.5K"},
                                      {5e9, "5.0B"},
                                      {1.5e12, "1500.0B"}})
        EXPECT_EQ(pretty_number(value), text);
    // With no decimals 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(pretty_number(2500, 0), "2K");
    EXPECT_EQ(pretty_number(1536, NumberKind::Memory), "1.5KiB");

    for (const auto& [value, text] : {std::pair{0.0, "0"},
                                      {-999, "-999"},
                                      {-1234, "-1,234"},
                                      {1000005, "1,000,005"},
                                      {1234.5678, "1,234.5678"},
                                      {1e15, "1,000,000,000,000,000"}})
        EXPECT_EQ(pretty_comma(value), text);
}

TEST(Numbers, MoneyShowsAtMostTheCents) {
    // Rounding to cents comes first here: 999.996 becomes 1000 and is then shortened to $1.0K,
    // 12.999 loses its empty cents, and -0.001 becomes 0 without keeping its minus sign.
    for (const auto& [value, text] : {std::pair{281.394, "$281.39"},
                                      {387.8015, "$387.80"},
                                      {0.5, "$0.50"},
                                      {5, "$5"},
                                      {12.999, "$13"},
                                      {999.996, "$1.0K"},
                                      {2500, "$2.5K"},
                                      {0, "$0"},
                                      {-0.001, "$0"},
                                      {-4.25, "-$4.25"}})
        EXPECT_EQ(moneyText(value), text) << value;
    EXPECT_EQ(moneyAmount(1.2345), "1.23");
}

TEST(Numbers, RoundingAndRanges) {
    EXPECT_EQ(round_decimal(2.5), 2);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // The larger bound comes first. The result is capped at 1 but may fall below 0, and equal
    // bounds give 1 instead of a division by zero.
    EXPECT_EQ(normalize(-5, 10, 0), -0.5);
    EXPECT_EQ(normalize(15, 10, 0), 1);
    EXPECT_EQ(normalize(3, 7, 7), 1);
    EXPECT_EQ(clamp(15, 10, 0), 10);
    EXPECT_EQ(lerp(0, 10, 1.5), 10);
    EXPECT_EQ(moveTowards(10, 0, 3), 7);
    EXPECT_EQ(normalizeAngle(-90), 270);
    // The quotient is rounded down, -3.5 to -4, where the C++ operator would cut it to -3.
    EXPECT_EQ(int_div(-7, 2), -4);
}

TEST(Times, ASpanTakesItsLargestUnit) {
    // The unit follows from the unrounded span: 3599 seconds are still minutes, and 59.98 then
    // rounds to 60 minutes rather than 1 hour.
    const std::pair<double, SimpleTime> cases[] = {
        {-5, {0, "second"}},  {59, {59, "seconds"}},  {60, {1, "minute"}},   {3599, {60, "minutes"}},
        {5400, {2, "hours"}}, {86399, {24, "hours"}}, {604800, {1, "week"}}, {2592000, {1, "month"}}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(simpleSpan(seconds), expected) << seconds;
    EXPECT_EQ(simpleSpan(90, 1), (SimpleTime{1.5, "minute"}));

    // Here the rounding can move the unit: 84600 seconds are 23.5 hours, which round up to 24 and
    // read as 1 day, while one second less stays at 23 hours.
    for (const auto& [seconds, text] :
         {std::pair{0.5, "now"}, {84599, "23 hours"}, {84600, "1 day"}, {864000, "10 days"}})
        EXPECT_EQ(get_simple_time_from_seconds(seconds), text);
}

TEST(Times, TheLastRefreshIsStoredOnce) {
    const TestCore app;
    // The order matters: the first call fixes the refresh time, and the second reports it again
    // although it passes the present moment.
    EXPECT_EQ(get_simple_time(now() - 7200), "2 hours ago");
    EXPECT_EQ(get_simple_time(now()), "2 hours ago");
}

TEST(Times, ADateAndTimeShowsItsSecondsOnceInEveryLocale) {
    const QDateTime time(QDate(2024, 6, 12), QTime(15, 4, 3), Qt::UTC);
    // The expected texts depend on the locale data that comes with Qt, so an upgrade of Qt can
    // change them without any change in the function.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "12 Jun 2024 15:04:03"}, {"en", "6/12/24 3:04:03 PM"},  {"de", "12.06.24 15:04:03"},
        {"fi", "12.6.2024 15.04.03"},  {"ja", "2024/06/12 15:04:03"}, {"ko", "24. 6. 12. 오후 3:04:03"},
        {"es-MX", "12/06/24 15:04:03"}};
    for (const auto& [language, text] : cases)
        EXPECT_EQ(dateAndTimeToSecond(time, QLocale(language)), QString::fromUtf8(text)) << language;
}

TEST(Colors, ComponentsAreJudgedOneByOne) {
    // A component above 1 is taken as a byte and divided by 255, while 1 itself already means
    // full. The missing alpha becomes 1.
    EXPECT_EQ(getColor({1, 128, 255}), (Color{1, 128.0 / 255, 1, 1}));
    EXPECT_EQ(getColor({0.5, 0.2}), (Color{0.5, 0.5, 0.5, 0.5}));
}

TEST(Colors, TheHighlightGoesWhereThereIsMoreRoom) {
    EXPECT_DOUBLE_EQ(highlightColor(kWhite).r, 0.9);
    EXPECT_DOUBLE_EQ(highlightColor(kBlack).r, 0.1);
    EXPECT_DOUBLE_EQ(highlightColor(Color::grey(0.5)).r, 0.6);
    // Blue has only 0.05 left above it, so the whole color gets darker and red drops to 0.4,
    // although red alone would have room to rise.
    EXPECT_DOUBLE_EQ(highlightColor({0.5, 0.5, 0.95}).r, 0.4);
}

TEST(Texts, SplittingAndCutting) {
    using Fields = std::map<int, QString>;
    // The blank field before the first # is left out but keeps its number, so the keys start at 2.
    EXPECT_EQ(splitstr("#a #b", "#"), (Fields{{2, "a"}, {3, "b"}}));
    // The last argument limits the number of cuts, not of fields.
    EXPECT_EQ(splitstr("a,b,c", ",", 1), (Fields{{1, "a"}, {2, "b,c"}}));
    EXPECT_EQ(splitstr("a", ",", 1), (Fields{{1, "a"}}));
    EXPECT_EQ(string_split(" a\t b\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(string_trim(" \v\u00a0a b\r\n"), "\u00a0a b");
    EXPECT_EQ(ellipsized("a😀b", 2), "a😀...");
    EXPECT_EQ(ellipsized("a😀", 2), "a😀");
}

TEST(Texts, ACutNeverSplitsWhatAReaderSeesAsOneCharacter) {
    const QString japan = "🇯🇵", france = "🇫🇷", waving = "👋🏽", coder = "🧑🏽‍💻",
                  family = "👨‍👩‍👧";
    const QString accented = "e\u0301\u0327";  // An e under two combining accents.
    // Counts are in characters as a reader sees them, not in the UTF-16 units of QString. Flags
    // are pairs of code points and must be paired from the start of their run, also when cutting
    // from the end.
    const struct {
        QString text;
        qsizetype count;
        QString first2;
        QString last2;
    } cases[] = {
        {"moji" + japan + france, 6, "mo", japan + france},
        {japan + france + japan, 3, japan + france, france + japan},
        {waving + coder + "x", 3, waving + coder, coder + "x"},
        {family + family, 2, family + family, family + family},
        {"a" + accented + "b", 3, "a" + accented, accented + "b"},
        {"\r\nx", 2, "\r\nx", "\r\nx"},
        {"", 0, "", ""},
    };
    for (const auto& [text, count, first2, last2] : cases) {
        EXPECT_EQ(characterCount(text), count) << text;
        EXPECT_EQ(firstCharacters(text, 2), first2) << text;
        EXPECT_EQ(lastCharacters(text, 2), last2) << text;
    }
    EXPECT_EQ(ellipsized("moji" + japan + france + "x", 5), "moji" + japan + "...");
    EXPECT_EQ(ellipsized(coder + coder, 1), coder + "...");
}

TEST(Texts, MailAddresses) {
    EXPECT_EQ(validateEmail("ann.lee@mail.example"), std::nullopt);
    // An address gets the message of the first test it fails. The length is measured in UTF-8
    // bytes, so 33 letters é count as 66. The last case catches a pattern whose $ also matches
    // before a final line break.
    const std::pair<QString, const char*> faults[] = {
        {"ann@", "Local name is invalid"},
        {QString(33, u'é') + "@a.b", "Local name must be less than 64 characters"},
        {QString(63, 'a') + "@a.b", "Invalid @ symbol usage"},
        {"a\"b@a.b", "Invalid usage of quotes"},
        {"a@b@a.b", "Invalid @ symbol usage in local part"},
        {"a@a..b", "Too many periods in domain"},
        {"a+b@a.b", "Email pattern test failed"},
        {"a@a.b\n", "Email pattern test failed"}};
    for (const auto& [address, message] : faults)
        EXPECT_EQ(validateEmail(address), message) << address;
}

TEST(Urls, EverythingButLettersAndDigitsIsEscaped) {
    // A line break is sent as CR LF, and a percent sign is escaped even where it seems to begin an
    // escape. A space becomes + here but %20 in a query.
    EXPECT_EQ(urlEncode("a b&é-_.~\n%20"), "a+b%26%C3%A9%2D%5F%2E%7E%0D%0A%2520");
    EXPECT_EQ(url_encode_query(Json::object({{"n", 6.34}, {"on", true}, {"q", "x y"}})),
              "n=6.34&on=true&q=x%20y");
}

TEST(Lists, MergingTakesTurnsAndPagesRunOut) {
    std::vector<std::vector<int>> lists{{1, 2}, {1, 3}};
    // The turns give 1, then a second 1 that is dropped, then 2, which fills the result. Taken
    // items leave their lists, so 3 is what remains in the second.
    EXPECT_EQ(mergeAll(lists, 2, Duplicates::Remove), (std::vector{1, 2}));
    EXPECT_EQ(lists[1], std::vector{3});

    list_pagination pager(std::vector<int>(45));
    EXPECT_EQ(pager.pages(), 3u);
    for (const size_t size : {20, 20, 5, 0})
        EXPECT_EQ(pager.next().size(), size);
}

TEST(Logger, ThrottlesAllButErrors) {
    const LogCapture log;
    Logger logger("Test", 3);
    logger.info({"1"});
    logger.error({"2", "x"});
    for (const char* line : {"3", "4", "5"})
        logger.warning({line});
    // The error goes out at once and restarts the count, so 5 is printed as the third line after
    // it. Had 1 still counted, it would have been 4.
    EXPECT_EQ(log.lines, (QStringList{"ERROR: Test: 2\tx", "WARNING: Test: 5"}));
}

TEST(Logger, ADumpOfATableThatHoldsItselfEnds) {
    const LogCapture log;
    const Json table = Json::object({{"a", "x"}});
    // Json is a handle to shared data: the table can be changed though the variable is const, and
    // it now contains itself.
    table.set("self", table);
    print_table(table);
    table.remove("self");
    EXPECT_EQ(log.lines, QStringList{"{\n  [a] => \"x\"\n  [self] => *\n}"});
}

TEST(Texts, SplittingAtAPatternCountsEmptyFields) {
    using Fields = std::map<int, QString>;
    // The blank field between the comma and the semicolon is dropped but counted, which is why
    // b.c,d has the key 3 after two cuts.
    EXPECT_EQ(splitstr("a, ;b.c,d", QRegularExpression("[,;]"), 2), (Fields{{1, "a"}, {3, "b.c,d"}}));
    // A plain separator is taken literally; as a pattern the dot would match every letter.
    EXPECT_EQ(splitstr("b.c", "."), (Fields{{1, "b"}, {2, "c"}}));
}

TEST(Tables, TimersAreCancelledWhateverHoldsThemAndCopiesAreDeep) {
    const TestCore app;
    Owner owner;
    const auto timer = [&] { return owner.after(10, [] { ADD_FAILURE(); }); };
    // The empty Task stands for a timer that was never started and must be accepted as well.
    cancelTimers(std::vector{timer(), Task()});
    cancelTimers(std::map<QString, Task>{{"close", timer()}});
    app.wait(100);

    const Json source = Json::parse(R"({"inner":{"n":1}})");
    const Json destination = Json::object();
    // The members of a table go straight into the destination, so the name is not used; a plain
    // value such as 5 needs it as its key.
    deep_copy(source, destination, "unused");
    deep_copy(5, destination, "plain");
    source["inner"].set("n", 2);
    EXPECT_EQ(destination.encode(), R"({"inner":{"n":1},"plain":5})");
}

TEST(RayCast, FindsTheNearestAcceptedBodyBetweenItsEnds) {
    const TestCore app;
    const auto box = [](double x, double y) -> Node* { return &stage().add<Rect>(20, 20).at(x, y); };
    // The bodies are listed far to near, so taking the first hit would fail. The fourth lies
    // beside the ray, the fifth behind its start, and the filter refuses the third.
    const std::vector bodies{box(300, 0), box(200, 0), box(100, 0), box(150, 50), box(-100, 0)};
    const auto accepts = [&](const Node& body) { return &body != bodies[2]; };

    const auto hit = filterRayCast({0, 0}, {400, 0}, bodies, accepts);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, bodies[1]);
    // The box is 20 wide around x = 200, so the ray meets its edge at 190. A ray that ends at 180
    // therefore misses it.
    EXPECT_EQ(hit->position, QPointF(190, 0));
    EXPECT_FALSE(filterRayCast({0, 0}, {180, 0}, bodies, accepts));
}

TEST(Logger, TheOptionsTemplateDropsEachPrefix) {
    const LogCapture log;
    print_options({"m_width"});
    EXPECT_TRUE(log.contains(R"(m_width = options["width"];)"));
}

}  // namespace
}  // namespace vl
