/*
 * Tests what the app derives from its edition, locale, colour scheme and screen. Each TestCore
 * starts an app with the given settings or language, and the global accessors then answer for that
 * app, so tests that need two of them let the first go out of scope before they create the second.
 */
#include "core/setup.h"

#include "core/metrics.h"
#include "core/rejections.h"
#include "core/times.h"
#include "support/test_core.h"

namespace vl {
namespace {

TEST(Setup, TheEditionChoosesWordsAndColours) {
    {
        const TestCore app;
        EXPECT_EQ(setup().username, "abcattemul");
        EXPECT_EQ(setup().FOLLOWERS, "Subscribers");
        EXPECT_TRUE(setup().isDark());
    }
    const TestCore app({.settings = testSettings("fessaly")});
    EXPECT_EQ(setup().NICE_NAME, "Vistaloom for Twitter");
    EXPECT_EQ(setup().POSTS, "Posts");
    EXPECT_EQ(setup().COLOR_ACCENT, Color::rgb(29, 161, 242));
    EXPECT_EQ(setup().getColorSchemeName(2), "dark");
}

TEST(Setup, TextsTakeTheLocalesLanguageAndDatesItsWholeForm) {
    // Day 12, month 6 and hour 15 differ, so swapped fields and a 12-hour clock both show in the
    // text.
    const QDateTime time(QDate(2024, 6, 12), QTime(15, 4, 3), Qt::UTC);
    const struct {
        const char* locale;
        const char* language;
        const char* written;
    } cases[] = {
        {"en_GB", "english", "12/06/2024 15:04:03"},
        {"en_US", "english", "6/12/24 3:04:03 PM"},
        {"de_AT", "german", "12.06.24 15:04:03"},
        {"de_DE", "german", "12.06.24 15:04:03"},
        {"pt_BR", "portuguese", "12/06/2024 15:04:03"},
        {"es_MX", "spanish", "12/06/24 15:04:03"},
        {"es_ES", "spanish", "12/6/24 15:04:03"},
        {"fr_FR", "english", "12/06/2024 15:04:03"},
        {"ar", "arabic", nullptr},
    };
    for (const auto& [locale, language, written] : cases) {
        const TestCore app({.language = locale});
        EXPECT_EQ(setup().LANGUAGE, language) << locale;
        EXPECT_EQ(QVG().isRightToLeft(), setup().LANGUAGE == "arabic") << locale;
        // The Arabic row checks only the language and the writing direction.
        if (written) {
            EXPECT_EQ(device().identity().locale.name(), locale);
            EXPECT_EQ(dateAndTimeToSecond(time, device().identity().locale), written) << locale;
        }
    }
    // Debugging overrules the locale: German is asked for and English is used.
    Settings debugging = testSettings();
    debugging.DEBUG = true;
    const TestCore app({.settings = debugging, .language = "de"});
    EXPECT_EQ(setup().LANGUAGE, "english");
}

TEST(Setup, ASchemeSwapsBothSetsOfColoursAndIsAlwaysAnnounced) {
    const TestCore app;
    std::vector<Color> announced;
    // Notes the text colour at the moment of the announcement, which proves that the new colours
    // are in place before listeners run.
    QVG().app.listen(QVG().QV_Event_colorScheme, [&] { announced.push_back(setup().COLOR_TEXT); });

    setup().setColorScheme(1);
    setup().switchColorScheme();

    // Two calls, two announcements: white text for scheme 1, then nearly black after the switch to
    // the light one.
    EXPECT_EQ(announced, (std::vector{kWhite, Color::rgb(3, 3, 3)}));
    EXPECT_EQ(setup().COLOR_SCHEME_NAME, "light");
    EXPECT_EQ(setup().Opposite_COLOR_GREEN, Color::rgb(3, 250, 20));
    EXPECT_EQ(setup().COLOR_BACKGROUND, Color::rgb(40, 40, 40));
    // The metrics have a COLOR_TEXT of their own, which is white here while the setup's text is
    // dark.
    EXPECT_EQ(metrics().COLOR_TEXT, kWhite);
}

TEST(Setup, AnUnknownRejectionIsInappropriateContent) {
    const TestCore app;
    EXPECT_EQ(getGoogleRejection("whatever").reason, "Inappropriate Content");
    EXPECT_EQ(getGoogleRejection("MISLEADING").help, setup().ad_policy_host + "/adspolicy/answer/6020955");
}

TEST(Metrics, FollowTheScreenAndTellOnlyOfChanges) {
    const TestCore app;
    // The screen is centred on a height of 960: (1385 - 960) / 2 = 212.5 lies above it.
    EXPECT_EQ(metrics().screenRect(), QRectF(0, -212.5, 640, 1385));
    EXPECT_EQ(metrics().standardizeSize(24), 29);
    EXPECT_EQ(metrics().deviceSize(24), 24);

    int changes = 0;
    QVG().app.listen(metrics().resized, [&](QPointF) { ++changes; });
    // The second pass repeats the same values and must not be announced.
    for (int time = 0; time < 2; ++time)
        metrics().recompute({-400, 0, 1440, 960}, {40, 0, 0, 20});

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(metrics().standardXScale, 1.5);
    // The insets narrow the screen, which runs from -400 to 1040: 40 off the left gives -360, and
    // 20 off the right gives 1020.
    EXPECT_EQ(metrics().safeLeft, -360);
    EXPECT_EQ(metrics().safeRight, 320 + 700);
}

}  // namespace
}  // namespace vl
