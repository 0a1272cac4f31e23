/*
 * Checks the cards and overlays that show an account's posts: both bar charts with their details,
 * the pop-up preview, the video player, the posting schedule, the hashtags and the list of deleted
 * posts. A fixture puts a card stack on an empty stage; each test pushes a card or presents an
 * overlay there, then taps and drags through the driver. Results are read from visible texts, the
 * geometry of shapes, opened addresses and recorded usage events. Pictures are judged by their
 * pixels: a target is drawn, stored as a file, shown by the screen under test and sampled back on
 * a grid.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/setup.h"
#include "drive/driver.h"
#include "drive/sample_accounts.h"
#include "engine/widgets/indicators.h"
#include "kit/base/card_stack.h"
#include "kit/dialogs/video_popup.h"
#include "platform/device.h"
#include "platform/plugins/analytics_service.h"
#include "platform/shell.h"
#include "screens/posts/card_hashtags.h"
#include "screens/posts/card_post_schedule.h"
#include "screens/posts/card_recent_posts.h"
#include "screens/posts/card_recent_top_posts.h"
#include "screens/posts/overlay_deletedPosts.h"
#include "screens/posts/overlay_postPreview.h"
#include "screens/posts/post_bars.h"
#include "support/printers.h"

namespace vl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kLink[] = "https://video.example/watch?v=1";
// This is 23:33:20 UTC, so a time zone east of Greenwich by half an hour or more would show 8
// March. The "1192 days ago" expected below counts whole days, which puts the driver's clock
// within the 24 hours after 11 June 2024, 23:33:20 UTC.
constexpr qint64 kMarch7th2021 = 1615160000;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Likes and dislikes are not stored but derived from the ratings: 200 ratings averaging 4.5 of 5
// give 200 * 4.5 / 5 = 180 likes and 20 dislikes, the "~180" and "~20" the tests look for.
PostRecord video(double engagement = 15345) {
    const auto metrics = Json::object(
        {{"views", 15300}, {"ratings", 200}, {"rating_average", 4.5}, {"engagement", engagement}});
    return PostRecord(Json::object({{"id", 7},
                                    {"text", "Spring"},
                                    {"link", kLink},
                                    {"timestamp", kMarch7th2021},
                                    {"metrics", metrics}}));
}

/// Blue, with a red square across its middle and a green one half as large in the middle of that.
QByteArray targetPicture(QSizeF size) {
    // The shorter side sets the red square, so it touches both long edges. A picture of 320 by 180
    // gets a red square of 180 and a green one of 90.
    const double side = std::min(size.width(), size.height());
    auto& target = stage().add<Group>();
    target.add<Rect>(size, kBlue);
    target.add<Rect>(side, side, kRed);
    target.add<Rect>(side / 2, side / 2, kGreen);
    const QByteArray bytes = stage().capture(target).encode(Picture::Format::Png);
    // The drawing sits on the real stage while it is captured. Left there, it would turn up in the
    // later screen captures.
    target.clean();
    return bytes;
}

/// What a box of the screen shows on an 8 by 8 grid, a row to a line: "R" for red, "G" for green, "?" for
/// anything else.
QStringList cellsIn(const QRectF& box) {
    // The tolerance of 0.1 in each channel allows for small colour changes when the picture is
    // encoded and scaled.
    const auto isNear = [](Color color, Color other) {
        return std::abs(color.r - other.r) < 0.1 && std::abs(color.g - other.g) < 0.1 &&
               std::abs(color.b - other.b) < 0.1;
    };
    const Picture shown = stage().captureScreen(box);
    QStringList rows;
    for (int row = 0; row < 8; ++row) {
        QString cells;
        for (int column = 0; column < 8; ++column) {
            // Each cell is sampled at its centre, away from the borders where colours blend. Green
            // spans 1/4 to 3/4 of a side: column 1 is read at 0.1875 and is red, column 2 at
            // 0.3125 and is green.
            const Color color =
                shown.colorAt({(column + 0.5) / 8 * box.width(), (row + 0.5) / 8 * box.height()});
            cells += isNear(color, kRed) ? 'R' : isNear(color, kGreen) ? 'G' : '?';
        }
        rows << cells;
    }
    return rows;
}

/// The target's red square, at its own proportions, with the green one over the middle half of each side.
const QStringList kTargetsMiddle = {"RRRRRRRR", "RRRRRRRR", "RRGGGGRR", "RRGGGGRR",
                                    "RRGGGGRR", "RRGGGGRR", "RRRRRRRR", "RRRRRRRR"};

// Holds what the tests share: a driver on an empty stage, a stack as large as the screen, and
// helpers that make posts and find shapes. Cards go into the stack, and overlays are presented
// over it.
class Posts : public testing::Test {
protected:
    // The cards of each test follow this spacer in the stack.
    Posts() { stack.pushSpacer(600); }

    /// A post with a wide picture of the sandbox's, or with one that is not there.
    PostRecord videoWithPicture(bool isThere = true) {
        const PostRecord post = video();
        // The copy of a picture in the temporary folder is named after the post's id. The missing
        // picture needs an id of its own, or it could find the copy left by the other.
        post.json().set("id", isThere ? "7" : "lost");
        post.json().set("image_url", isThere ? *sampleAccount(driver, "blinkclips").posts().at(0).image_url()
                                             : driver.sandbox().address() + "/no-such-picture.jpg");
        return post;
    }

    /// A post whose picture is already in the temporary folder, under the names that both squares give it.
    /// Its address leads nowhere, so that a fresh download leaves that copy as it is.
    PostRecord videoWithCopy(const QByteArray& picture) {
        // The first name is the id set below with its ending, so the two must change together. The
        // second name does not contain the id.
        for (const QString name : {"copy.png", "1recentImage.png"})
            device().files().write({Folder::Temporary, name}, picture);
        const PostRecord post = video();
        post.json().set("id", "copy");
        post.json().set("image_url", driver.sandbox().address() + "/no-such-picture.jpg");
        return post;
    }

    /// The shapes that show a picture, in drawing order.
    std::vector<const Shape*> picturesIn(const Group& group) const {
        std::vector<const Shape*> pictures;
        for (const RoundedRect* shape : driver.all<RoundedRect>(group)) {
            // Panels and pills are rounded rectangles as well, and only those with a picture
            // count.
            if (shape->picture())
                pictures.push_back(shape);
        }
        return pictures;
    }

    // The bar is looked up anew on each call, because an update or another card may have replaced
    // the chart. The index is that of the post in its list.
    Rect& bar(int index) const { return driver.find<PostBars>().bar(index); }
    static QStringList events() { return localUsageAnalytics().names(); }

    void tapAndWait(const QString& name) {
        driver.tap(name);
        // The wait lets slides and expansions finish, so that positions read afterwards are final.
        driver.wait(700);
    }

    // The driver must stay declared before the stack: members are initialised in this order, and
    // the stack is added to the stage that the driver starts.
    Driver driver{{.start = Driver::Start::EmptyStage}};
    CardStack& stack = stage().add<CardStack>({.size = metrics().screenSize()}).at(metrics().centre());
};

TEST_F(Posts, ABarOpensItsPostWithTheChangesSinceYesterday) {
    // The key 7 matches the id of video(). Yesterday's 5300 views against today's 15300 give the
    // "+10,000" expected below.
    const AccountRecord account(Json::parse(R"({"old": {"posts": {"7": {"metrics": {"views": 5300}}}}})"));
    std::vector<PostRecord> posts(20, video(100));
    // The front post is replaced as a whole and not edited, since copies of a record share their
    // data and an edit would reach all twenty.
    posts.front() = video();
    auto& card = stack.push<card_recent_top_posts>({.profile = account, .user_posts = posts});
    EXPECT_EQ(bar(0).size(), QSizeF(16.5, 280));
    // The lowest bar still stands 60 high. In proportion to the 280 of the highest, an engagement
    // of 100 against 15345 would give less than 2.
    EXPECT_EQ(bar(19).height(), 60);
    // The first post stands to the right of the second, so the chart runs from right to left.
    EXPECT_GT(bar(0).x(), bar(1).x());

    driver.tap(bar(3));
    // With one post already open, tapping another bar must switch the panel to that one.
    driver.tap(bar(0).contentBounds().center());
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Uploaded on 3.7.2021", "15.3K", "+10,000", "~180", "~20",
                                              "15,345", "1192 days ago"}));
    driver.tap("Spring");
    EXPECT_THAT(driver.shell().opened, ElementsAre(kLink));

    driver.tap("Close.png");
    // Closing must also clear the card's own reference to the panel, which the dragging test
    // relies on as well.
    EXPECT_FALSE(card.postPreview());
    driver.tap("TOP POSTS");
    driver.see("No Posts Yet");
    EXPECT_THAT(events(), IsSupersetOf({"openPostLink", "showNoTopPosts", "showTopPosts"}));
}

TEST_F(Posts, TheChartCopesWithNoneManyAndBarePosts) {
    auto& card = stack.push<card_recent_top_posts>({});
    driver.see("No Recent Posts");
    // A record without any data still counts as a post, so the "No Recent Posts" message must go.
    // The exact list below would show any text left over.
    card.update({PostRecord()}, std::vector<PostRecord>());
    EXPECT_THAT(driver.texts(),
                ElementsAre(iconImage("Timetable.png"), "RECENT", iconImage("Fire.png"), "TOP POSTS"));

    driver.tap("RECENT");
    driver.tap(bar(0));
    // The bare post offers this text in place of its own. There is no link behind it, so the tap
    // must open nothing.
    driver.tap("~no data~");
    EXPECT_FALSE(driver.sees("Uploaded on"));
    EXPECT_THAT(driver.shell().opened, IsEmpty());

    card.update({}, std::vector(700, video()));
    // Even with 700 posts handed over, a bar must not become thinner than 1.
    EXPECT_GE(bar(0).width(), 1);
}

TEST_F(Posts, DraggingTheListDownFadesAndClosesThePanel) {
    auto& card = stack.push<card_recent_top_posts>({.user_posts = {video()}});
    card.fadePreviewWith(stack);
    driver.tap(bar(0));
    // The point is taken once, before the list moves, and serves both drags.
    const QPointF start = bar(0).contentBounds().center();
    // A drag of 115 is too short to close the panel, which must be fully opaque again when the
    // finger lifts. The drag of 150 below closes it.
    driver.drag(start, start + QPointF(0, 115));
    ASSERT_TRUE(card.postPreview());
    EXPECT_EQ(card.postPreview()->alpha(), 1);
    // The list needs time to come to rest before the second drag starts from the same point.
    driver.wait(1000);
    driver.drag(start, start + QPointF(0, 150));
    EXPECT_FALSE(card.postPreview());
}

TEST_F(Posts, OnlyAWebVideoPlaysAndItEndsWithTheCard) {
    const PostRecord post = video();
    // The picture cannot be loaded, so the placeholder stays and gives the taps below a name to
    // aim at.
    post.json().set("image_url", driver.sandbox().address() + "/none.png");
    // An address in the file system must not reach the player.
    post.json().set("video_url", "file:///etc/passwd");
    auto& card = stack.push<card_recent_top_posts>({.user_posts = {post}, .username = "../ada"});
    driver.tap(bar(0));
    driver.tap("emptyImage.png");
    EXPECT_THAT(driver.all<VideoPopup>(), IsEmpty());

    // Nothing listens on the discard port, so the player gives up at once.
    post.json().set("video_url", "http://127.0.0.1:9/clip.mp4");
    // The card was given a copy of the post before this address was set. Copies share their data,
    // so it sees the change without an update.
    driver.tap("emptyImage.png");
    EXPECT_THAT(events(), Contains("openPostVideo"));
    // This has to be checked right after the tap, because a player that gives up takes its pop-up
    // away.
    EXPECT_EQ(driver.all<VideoPopup>().size(), 1);
    // The pop-up must go together with the card that opened it.
    card.clean();
    EXPECT_THAT(driver.all<VideoPopup>(), IsEmpty());
}

TEST_F(Posts, AVideoThatCannotBePlayedSaysSoAndCloses) {
    // The text is no address at all. The pop-up must replace itself with an error message and not
    // stay behind it.
    stage().add<VideoPopup>("no address");
    driver.wait(400);
    driver.see("Error!");
    EXPECT_THAT(driver.all<VideoPopup>(), IsEmpty());
}

TEST_F(Posts, ThePopUpOpensTheLinkAndReportsHowItWasLeft) {
    using Choice = overlay_postPreview::Choice;
    // Each way of closing adds one entry, so three openings must leave exactly three. An empty
    // entry means that no choice was made.
    std::vector<std::optional<Choice>> choices;
    const auto open = [&] {
        present<overlay_postPreview>(
            stack, {.post = video(), .onClose = [&](auto which) { choices.push_back(which); }});
        driver.wait(400);
    };
    open();
    tapAndWait("Open Link");
    // The button and the caption both open the link, and neither closes the pop-up.
    tapAndWait("Spring");
    EXPECT_THAT(driver.shell().opened, ElementsAre(kLink, kLink));
    tapAndWait("View Profile");
    open();
    driver.back();
    driver.wait(300);
    open();
    // A drag that starts beside the panel must not count as a tap there. The plain tap at the same
    // point further down does close the pop-up, with an empty choice like the back key.
    driver.drag({10, 100}, {10, 300});
    driver.wait(300);
    driver.see("Open Link");
    driver.tap(QPointF(10, 100));
    driver.wait(300);
    EXPECT_THAT(choices, ElementsAre(Choice::profile, std::nullopt, std::nullopt));
    EXPECT_THAT(events(), IsSupersetOf({"toppostsOpenLink", "toppostsOpenProfile"}));
}

TEST_F(Posts, ThePopUpsPictureFillsASquareUnderItsTopEdge) {
    for (const bool isThere : {true, false}) {
        SCOPED_TRACE(isThere ? "a picture" : "a picture that never comes");
        auto& popUp = present<overlay_postPreview>(stack, {.post = videoWithPicture(isThere)});
        driver.wait(400);
        const double width = cardWidth();
        const RoundedRect* panel = nullptr;
        // The panel has no name to search by. It is taken to be the last shape of the card's width
        // that carries no picture.
        for (const RoundedRect* shape : driver.all<RoundedRect>(popUp))
            panel = shape->width() == width && !shape->picture() ? shape : panel;
        ASSERT_TRUE(panel);
        const QRectF edges = panel->contentBounds();

        const std::vector<const Shape*> pictures = picturesIn(popUp);
        // Exactly one picture may be there, so a loaded one must replace the placeholder and not
        // cover it.
        ASSERT_EQ(pictures.size(), 1u);
        const QRectF box = pictures[0]->contentBounds();
        EXPECT_EQ(box.size(), QSizeF(0.7 * width, 0.7 * width));
        EXPECT_DOUBLE_EQ(box.center().x(), edges.center().x());
        EXPECT_DOUBLE_EQ(box.top(), edges.top() + 15);
        // The comparison works in both rounds: the placeholder must show when the picture is
        // missing and must not show when it is there.
        EXPECT_EQ(pictures[0]->picture().name() == "QV_Modules/images/emptyImage.png", !isThere);
        EXPECT_LT(box.bottom(), driver.see("Spring").contentBounds().top());
        // The pop-up has to go before the next round, and before the last check, which searches
        // the whole stage.
        popUp.clean();
    }
    // A post without a picture address gets no square at all, not even the placeholder.
    present<overlay_postPreview>(stack, {.post = video()});
    driver.wait(400);
    EXPECT_THAT(picturesIn(stage().root()), IsEmpty());
}

TEST_F(Posts, TheOlderCardSlidesToTheChosenPostsDetailsAndBack) {
    stack.push<card_recent_posts>({.user_posts = {video(), video(2500)}});
    // Before a bar is chosen the card names the highest score and offers no way to the details.
    driver.see("15,345 points");
    EXPECT_FALSE(driver.sees("VIEW"));
    driver.tap(bar(1));
    tapAndWait("VIEW");
    // The details shorten 2500 to "2.5K", while the line under the chart writes it out as "2,500".
    EXPECT_THAT(driver.texts(), IsSupersetOf({"3.7.2021", "Likes", "180", "2.5K", "Spring"}));
    tapAndWait("BACK");
    driver.see("2,500 engagement points. Taken 1192 days ago.");
    EXPECT_FALSE(driver.sees("ENGAGEMENT"));
}

TEST_F(Posts, TheOlderCardsDetailsFillAHalfWideSquareOnItsPillWithThePicture) {
    auto& card = stack.push<card_recent_posts>({.user_posts = {videoWithPicture()}});
    // The details belong to the chosen post, so a bar has to be tapped before VIEW is offered.
    driver.tap(bar(0));
    tapAndWait("VIEW");
    // The chart's box is 25 in from each side of the card.
    const double boxWidth = card.width() - 50;
    const std::vector<const Shape*> pictures = picturesIn(card);
    ASSERT_EQ(pictures.size(), 1u);
    const QRectF square = pictures[0]->contentBounds();
    EXPECT_EQ(square.size(), QSizeF(0.5 * boxWidth, 0.5 * boxWidth));

    const QSizeF pillSize(0.56 * boxWidth, 32);
    // The pill is recognised by its size alone, 0.56 of the box by 32, so exactly one shape may
    // have it.
    std::vector<QRectF> pills;
    for (const RoundedRect* shape : driver.all<RoundedRect>(card)) {
        if (shape->size() == QSizeF(0.56 * boxWidth, 32))
            pills.push_back(shape->contentBounds());
    }
    ASSERT_EQ(pills.size(), 1u);
    const QRectF pill = pills[0];
    // The square ends at the pill's middle line, so the two overlap by half the pill's height,
    // which is 16.
    EXPECT_DOUBLE_EQ(square.bottom(), pill.center().y()) << "the square stands on the pill";
    EXPECT_DOUBLE_EQ(square.center().x(), pill.center().x());
    // The pill may reach the right edge of the chart's box but not pass it.
    EXPECT_LE(pill.right(), card.contentBounds().center().x() + boxWidth / 2);
    EXPECT_LT(driver.see("Spring").contentBounds().bottom(), square.top());
}

TEST_F(Posts, BothSquaresShowTheMiddleOfAWideOrATallPictureUnstretchedAndAlone) {
    // Each entry opens one screen for a post and returns the view, so that the same checks run on
    // both. The return type has to be spelled out: with a deduced one the lambda would try to
    // return the view by value and not by reference.
    const std::pair<const char*, std::function<View&(const PostRecord&)>> screens[] = {
        {"the pop-up",
         [&](const PostRecord& post) -> View& {
             auto& popUp = present<overlay_postPreview>(stack, {.post = post});
             driver.wait(400);
             return popUp;
         }},
        {"the older card's details",
         [&](const PostRecord& post) -> View& {
             auto& card = stack.push<card_recent_posts>({.user_posts = {post}});
             driver.tap(bar(0));
             tapAndWait("VIEW");
             return card;
         }},
    };
    // Both shapes have a shorter side of 180, so cutting out the middle square must give the same
    // grid for both. Squeezed into the square instead, the wide one would have red only from 0.22
    // to 0.78 of the width, and the two outer columns on each side would read "?".
    for (const QSizeF shape : {QSizeF(320, 180), QSizeF(180, 320)}) {
        for (const auto& [name, open] : screens) {
            SCOPED_TRACE(testing::Message()
                         << name << " with a picture of " << shape.width() << " by " << shape.height());
            View& view = open(videoWithCopy(targetPicture(shape)));
            const std::vector<const Shape*> pictures = picturesIn(view);
            ASSERT_EQ(pictures.size(), 1u) << "nothing lies under the picture";
            const QRectF square = pictures[0]->contentBounds();
            EXPECT_EQ(square.width(), square.height());
            EXPECT_EQ(cellsIn(square), kTargetsMiddle);
            // The next round writes another picture under the same file names, so the view that
            // shows this one goes first.
            view.clean();
        }
    }
}

TEST_F(Posts, TheScheduleExpandsSwitchesToTheWorldAndCollapsesOnUpdate) {
    // Days count from Monday as 0: key 2 is announced as WEDNESDAY and key 6 as SUNDAY. Each list
    // starts with the hour after midnight, hence the time between 12AM and 1AM for a list with a
    // single entry.
    const ScheduleTable own(Json::parse(R"({"2": [3]})"));
    const ScheduleTable world(Json::parse(R"({"6": [0, 900]})"));
    auto& card =
        stack.push<card_post_schedule>({.fromLocal = true, .schedule = own, .global_schedule = world});
    // The card below serves as a gauge: its position shows how much the schedule has grown, so it
    // must be pushed after it.
    const Node& next = stack.push<card_hashtags>({.tags = {}});
    const double collapsedY = next.y();
    driver.see(
        "This account posts the most often on WEDNESDAY and the most common time is between 12AM and 1AM");

    tapAndWait("magnifying_plus.png");
    // Expanding adds 640 to the height, and the stack moves the following card down by as much.
    EXPECT_EQ(next.y(), collapsedY + 640);
    driver.see("12-1AM");
    tapAndWait("earth.png");
    for (const char* name : {"WORLDWIDE", "accuracy_3.png", "earth_off.png"})
        driver.see(name);
    // The sentence now follows the other table, whose 900 posts fall on key 6.
    driver.see("Globally - accounts post the most often on SUNDAY");

    tapAndWait("≫");
    driver.see("How does Post Schedule work?");
    tapAndWait("close_icon.png");

    // An update without tables must keep the numbers already there, such as the 3 of the account's
    // own table. It must also fold the card, leave the worldwide view and show no spinner.
    card.update(std::nullopt, std::nullopt);
    driver.wait(700);
    EXPECT_EQ(next.y(), collapsedY);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"POST SCHEDULE", "3"}));
    driver.see("magnifying_plus.png");
    EXPECT_FALSE(driver.sees("earth"));
    EXPECT_THAT(driver.all<Spinner>(), IsEmpty());
}

TEST_F(Posts, HashtagsAreCopiedWholeEvenWhereNoPillFits) {
    // The first tag is longer than a pill can show, so it appears as 37 letters and three dots.
    // The others carry their index, which makes each one distinct.
    QStringList tags{QString(45, 'a')};
    while (tags.size() < 50)
        tags += "anotherlongtag" + QString::number(tags.size());
    auto& card = stack.push<card_hashtags>({.tags = tags});
    tapAndWait("magnifying_plus.png");
    EXPECT_THAT(driver.texts(), Contains(QString(37, 'a') + "..."));
    // The last tag finds no room among the pills, yet it must be part of the copied text.
    EXPECT_FALSE(driver.sees(tags.back()));

    tapAndWait("COPY");
    // join() puts the sign only between tags, so the first one needs its own.
    EXPECT_EQ(driver.shell().clipboard, '#' + tags.join(" #"));
    driver.see("Copied 50 hashtags");
    tapAndWait("OK");
    tapAndWait("magnifying_minus.png");
    driver.see("View (and copy) the top 50 hashtags");
    EXPECT_FALSE(driver.sees("COPY"));

    // With no tags to show, the card offers the hashtag app instead, and the tap must open its
    // address.
    card.update(QStringList());
    driver.tap("download_hashtags.png");
    EXPECT_THAT(driver.shell().opened, ElementsAre(setup().hashtag_app_url));
}

TEST_F(Posts, TheDeletedListReportsAnOpenedLinkAndFreesTheBackKey) {
    const PostRecord post = video();
    // This is 23:30 UTC on the last day of 2020, so the expected date depends on the time zone
    // just as the upload date does.
    post.json().set("last_modified", 1609457400);
    // The count is taken before the overlay opens, so that the comparison at the end shows whether
    // it gave its back key entry up again.
    const int entries = QVG().android_button_handler->entryCount();
    // It stays empty until the callback runs, so comparing it with true also proves that the call
    // came.
    std::optional<bool> dataChanged;
    // The second record is bare and must not keep the list from being drawn.
    present<overlay_deletedPosts>(stack, {.deleted_posts = {post, PostRecord()},
                                          .callBack = [&](bool changed) { dataChanged = changed; }});
    driver.wait(600);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"3.7.2021", "Removed on", "12.31.2020", "~180"}));
    // Opening the link is what makes the overlay report a change when it closes.
    driver.tap(kLink);
    EXPECT_THAT(driver.shell().opened, ElementsAre(kLink));
    tapAndWait("Back");
    EXPECT_EQ(dataChanged, true);
    EXPECT_EQ(QVG().android_button_handler->entryCount(), entries);
}

}  // namespace
}  // namespace vl
