/*
 * Exercises the calls that lead to the device's own dialogs, sharing and mail, and the search for
 * a font size that fits a box. Each test builds a TestCore first, because the device, setup and
 * stage it reaches for depend on one. Sharing has three routes: the share sheet, then the post
 * composer if there is no sheet, and otherwise an alert that offers to keep the picture.
 */
#include "core/native_ui.h"

#include "core/text_fitting.h"
#include "platform/dialogs.h"
#include "platform/plugins/post_composer.h"
#include "support/test_core.h"

namespace vl {
namespace {

TEST(ActivityIndicator, ShowsWhileAnyoneWantsIt) {
    const TestCore app;
    // A release that nobody asked for must not count. If it took the count to -1, the next three
    // calls would end at 0 and the indicator would be hidden while one caller still wants it.
    setActivityIndicator(false);
    setActivityIndicator(true);
    setActivityIndicator(true);
    setActivityIndicator(false);
    EXPECT_TRUE(device().dialogs().isBusy());
    setActivityIndicator(false);
    EXPECT_FALSE(device().dialogs().isBusy());

    setActivityIndicator(true);
    setActivityIndicator(true);
    // One kill drops both requests, where setActivityIndicator(false) would have to be called
    // twice.
    killActivityIndicator();
    EXPECT_FALSE(device().dialogs().isBusy());
}

TEST(Share, TheSheetOffersTheDefaultMessage) {
    const TestCore app;
    int closed = 0;
    socialShare({.filename = "card.png", .onClose = [&] { ++closed; }});
    EXPECT_THAT(app.nativeTexts(),
                testing::Contains("View ANY Youtube account with Vistaloom --> " + setup().DOWNLOAD_URL));
    stage().input().pressKey("back");
    EXPECT_EQ(closed, 1);
}

TEST(Share, WithoutASheetOnlyYesKeepsThePictureAndTheShellMakesItsNameSafe) {
    TestCore app;
    device().dialogs().hasShareSheet = false;
    // The leading dot, the slash and the percent sign must reach the shell unchanged.
    const QString name = ".hidden/na%me.png";
    device().files().write({Folder::Documents, name}, "picture");
    int closed = 0;
    // No answer and answer 1 leave the picture unsaved; answer 2 saves it. onClose runs in all
    // three rounds.
    for (const std::optional<int> answer : {std::optional<int>(), {1}, {2}}) {
        socialShare({.filename = name, .onClose = [&] { ++closed; }});
        app.answerKitAlert(answer);
        EXPECT_EQ(app.shell().savedPictures, answer == 2 ? QStringList{name} : QStringList());
    }
    EXPECT_EQ(closed, 3);
}

TEST(Share, WithoutASheetThePostComposerComesFirst) {
    const TestCore app;
    device().dialogs().hasShareSheet = false;
    localComposer().isSwitchedOn = true;
    int closed = 0;
    socialShare({.filename = "card.png", .message = "Look", .onClose = [&] { ++closed; }});
    app.wait(100);

    ASSERT_EQ(localComposer().posts.size(), 1);
    EXPECT_EQ(localComposer().posts[0].message, "Look");
    EXPECT_EQ(localComposer().posts[0].url, setup().DOWNLOAD_URL);
    EXPECT_TRUE(app.kitAlerts.empty());
    EXPECT_EQ(closed, 1);
}

TEST(Mail, TheSubjectNamesTheUserAndTheBuild) {
    const TestCore app;
    send_email();
    // Decoding the address lets the expected subject stand here in plain text. If nothing was
    // opened, value(0) is empty and the comparison fails without a crash.
    EXPECT_EQ(
        QUrl::fromPercentEncoding(app.shell().opened.value(0).toUtf8()),
        "mailto:" + setup().EMAIL_ADDRESS +
            "?subject=Vistaloom for Youtube <DON'T REMOVE>user_id:abcattemul-vG6.34<DON'T REMOVE>&body=");
}

TEST(TextFitting, FindsTheLargestSizeThatFits) {
    const TestCore app;
    const QString text = "A caption of several words";
    const TextStyle style{.size = 40};

    // The size found must fit, and one unit more must not. This works only for widths at which the
    // text at size 41 is still too wide, since the style's 40 is the upper bound.
    for (double width = 40; width < 500; width += 7) {
        const double size = calculate_fontsize(text, style, {.width = width});
        EXPECT_LE(get_text_width(text, style.sized(size)), width);
        EXPECT_GT(get_text_width(text, style.sized(size + 1)), width);
    }
    const double oneLine = calculate_fontsize(text, style, {.width = 200});
    // With a height as well, the same width allows a larger size than a single line does.
    EXPECT_GT(calculate_fontsize(text, style, {200, 100}), oneLine);
    EXPECT_EQ(calculate_fontsize(text, style, {}), 40);
    // Nothing fits a width of 0, so the size stops at 1; with the check off the same request
    // throws.
    EXPECT_EQ(calculate_fontsize(text, style.sized(7.5), {.width = 0}), 1);
    EXPECT_THROW(calculate_fontsize(text, style, {.width = 0}, SafeCheck::Off), std::length_error);
}

}  // namespace
}  // namespace vl
