/*
 * Shows the cards and popups about an account's posts, with sample accounts bent into the cases
 * that need a look: missing, tall or lost pictures, long captions, huge numbers and empty data.
 * Each function edits the sample records first, then builds the cards from them on an otherwise
 * empty stack, taps its way through and snaps. Records act as handles to shared data, so an edit
 * through a const record, or through one in a const list, reaches whatever else holds it.
 */
#include "drive/sample_accounts.h"
#include "gallery/gallery.h"
#include "kit/base/card_stack.h"
#include "platform/device.h"
#include "sandbox/pictures.h"
#include "screens/common/expander.h"
#include "screens/posts/card_hashtags.h"
#include "screens/posts/card_post_schedule.h"
#include "screens/posts/card_recent_posts.h"
#include "screens/posts/card_recent_top_posts.h"
#include "screens/posts/overlay_deletedPosts.h"
#include "screens/posts/overlay_postPreview.h"
#include "screens/posts/post_bars.h"

namespace vl {
namespace {

const Driver::Options kInstagram{.start = Driver::Start::EmptyStage, .edition = "brisquel"};

// The stack fills the screen; top leaves that much free space above its first card.
CardStack& addStack(double top = 0) {
    auto& stack = stage().add<CardStack>({.size = metrics().screenSize()}).at(metrics().centre());
    stack.pushSpacer(top);
    return stack;
}

// The sample is tracked before its record is read, because the schedule and the deleted posts
// shown below are taken from that record.
AccountRecord trackedAccount(Gallery& gallery) {
    trackSample(gallery, "circuitsage", 45);
    return sampleAccount(gallery, "circuitsage");
}

/// Its posts have gained views and lost likes since yesterday.
AccountRecord movedAccount(Gallery& gallery) {
    const AccountRecord account = trackedAccount(gallery);
    // Cloned first, since the edits below would otherwise change today's posts as well and leave
    // no difference to show.
    const std::vector<PostRecord> earlier = account.clone().posts();
    // These are yesterday's numbers, so the signs run against the change shown. A post with
    // 100,000 views now had 76,600 then, a gain of 23,400; one with 5,000 likes now had 6,200, a
    // loss of 1,200.
    for (const PostRecord& post : earlier) {
        post.metrics().add(metric::kViews, -23'400);
        post.metrics().add(metric::kRatings, 12);
        post.metrics().add(metric::kLikes, 1200);
    }
    const AccountSnapshot snapshot;
    snapshot.setPosts(earlier);
    account.setOld(snapshot);
    return account;
}

/// Gives a post a tall picture, which the sandbox's thumbnails never are. The picture is put where the app
/// keeps its downloaded copy, and the post's address serves nothing, so that even a forced download leaves
/// that copy as it is.
void giveTallPicture(Gallery& gallery, const PostRecord& post, const QString& fileName,
                     const sandbox::Poster& poster) {
    const QByteArray picture = sandbox::posterPicture(poster, QSize(270, 480));
    // The caller has to pass the very name under which the app looks for this post's copy, or the
    // picture is not found.
    device().files().write({Folder::Temporary, fileName}, picture);
    post.json().set("image_url", gallery.sandbox().address() + "/no-such-picture.jpg");
}

void tapBar(Gallery& gallery, int index) {
    gallery.tap(gallery.find<PostBars>().bar(index));
    gallery.wait(300);
}

void showChart(Gallery& gallery) {
    const AccountRecord account = movedAccount(gallery);
    // The post behind bar 5, which is tapped last; this has to happen before the card is built.
    account.posts().at(5).json().remove("image_url");
    addStack(700).push<card_recent_top_posts>(
        {.profile = account, .user_posts = account.posts(), .top_posts = account.top_posts()});
    gallery.snap("top");
    gallery.tap("RECENT");
    tapBar(gallery, 2);
    gallery.snap("panel");
    tapBar(gallery, 5);
    gallery.snap("panel-without-picture");
}

void showEmptyCharts(Gallery& gallery) {
    CardStack& stack = addStack();
    stack.push<card_recent_top_posts>({.height = 250});
    stack.push<card_recent_top_posts>({.height = 250});
    // Tapped before the third card is pushed, so the tap lands on one of the two empty ones.
    gallery.tap("TOP POSTS");
    // The engagement is too large for a 32-bit integer, and the record has no other field.
    const PostRecord huge(Json::object({{"metrics", Json::object({{"engagement", 12'345'678'901.0}})}}));
    stack.push<card_recent_top_posts>({.user_posts = {huge}});
    // The touch begins and is not released, so the picture shows the bar while it is held.
    gallery.touch(Phase::Began, gallery.find<PostBars>().bar(0).contentBounds().center());
    gallery.snap();
}

void showPreview(Gallery& gallery) {
    const PostRecord post = sampleAccount(gallery, "circuitsage").posts().front();
    // Each view gets a new popup, built from the post as it stands by then, and removes it so that
    // the next does not lie on top. The edits between the calls add up, since they go to the same
    // post.
    const auto snapPreview = [&](const QString& view) {
        auto& popup = present<overlay_postPreview>(stage().top(), {.post = post});
        gallery.wait(500);
        gallery.snap(view);
        popup.clean();
    };
    snapPreview({});
    // The id and the file name below belong together: the copy for the post "tall" is "tall.png".
    post.json().set("id", "tall");
    giveTallPicture(gallery, post, "tall.png", {"💻", "Desk setup", 210});
    snapPreview("tall-picture");
    // Another post, which has no copy of its own picture yet.
    post.json().set("id", "lost");
    post.json().set("image_url", gallery.sandbox().address() + "/no-such-picture.jpg");
    snapPreview("lost-picture");
    post.json().remove("image_url");
    post.json().set("text", QString("A caption that goes on and on. ").repeated(12));
    snapPreview("without-picture");
}

/// The details of a post with a wide picture, of one with a tall picture, of one without, and of one whose
/// picture never comes and whose caption is cut.
void showOlderChart(Gallery& gallery) {
    // Posts 1, 2 and 4 are altered and post 3 keeps its own picture; the loop below relies on
    // these positions when it names its views.
    const std::vector<PostRecord> posts = sampleAccount(gallery, "circuitsage").posts();
    posts.at(1).json().remove("image_url");
    posts.at(2).json().set("image_url", gallery.sandbox().address() + "/no-such-picture.jpg");
    posts.at(2).json().set("text", QString("A caption that goes on and on. ").repeated(5));
    // The file name counts from 1 and the list from 0, so the post at 4 has its copy in
    // "5recentImage.png".
    giveTallPicture(gallery, posts.at(4), "5recentImage.png", {"⌨️", "Keys", 30});
    addStack().push<card_recent_posts>({.user_posts = posts});
    tapBar(gallery, 3);
    gallery.snap();
    for (const auto& [index, view] : {std::pair{3, "details"},
                                      {4, "details-tall-picture"},
                                      {1, "details-without-picture"},
                                      {2, "details-lost-picture"}}) {
        // BACK has to bring the chart in again before the next round, which taps a bar on it.
        tapBar(gallery, index);
        gallery.tap("VIEW");
        gallery.wait(700);
        gallery.snap(view);
        gallery.tap("BACK");
        gallery.wait(700);
    }
}

// Opens the first expander found, so with several cards on the stack the others stay folded.
void expand(Gallery& gallery) {
    gallery.tap(*gallery.all<Expander>().front());
    gallery.wait(800);
}

void showSchedule(Gallery& gallery) {
    const AccountRecord account = trackedAccount(gallery);
    CardStack& stack = addStack();
    stack.push<card_post_schedule>(
        {.schedule = account.schedule(), .global_schedule = account.global_schedule()});
    // A card that is given no schedule, next to the full one.
    stack.push<card_post_schedule>({.fromLocal = true});
    expand(gallery);
    gallery.snap();
    gallery.tap("earth.png");
    gallery.wait(400);
    gallery.snap("worldwide");
    gallery.tap("≫");
    gallery.wait(400);
    gallery.snap("help");
}

void showHashtags(Gallery& gallery) {
    const QStringList tags = sampleAccount(gallery, "circuitsage").tags().value_or(QStringList());
    CardStack& stack = addStack();
    // With 10 tags this makes 32: three times the tags, one unbroken word of 48 letters and one in
    // Japanese script, to try wrapping and glyphs.
    stack.push<card_hashtags>(
        {.tags = tags + QStringList{QString("verylong").repeated(6), "ねこ"} + tags + tags});
    stack.push<card_hashtags>({.tags = tags});
    stack.push<card_hashtags>({});
    expand(gallery);
    gallery.snap();
}

void showDeletedPosts(Gallery& gallery) {
    const std::vector<PostRecord> posts = trackedAccount(gallery).deleted_posts().value();
    // Two counts set by hand on the last post, before the popup is built from the list.
    posts.back().metrics().set(metric::kShares, 31);
    posts.back().metrics().set(metric::kDownloads, 7);
    present<overlay_deletedPosts>(stage().top(), {.deleted_posts = posts});
    gallery.wait(700);
    gallery.snap();
}

const Exhibit chart("posts-chart", showChart);
const Exhibit instagramChart("posts-chart-instagram", kInstagram, showChart);
const Exhibit emptyCharts("posts-chart-empty", showEmptyCharts);
const Exhibit preview("posts-preview", showPreview);
const Exhibit olderChart("posts-older-chart", showOlderChart);
// The same walk as the exhibit before it, in another edition, so the two can be compared view by
// view.
const Exhibit olderInstagramChart("posts-older-chart-instagram", kInstagram, showOlderChart);
const Exhibit schedule("posts-schedule", showSchedule);
const Exhibit hashtags("posts-hashtags", showHashtags);
const Exhibit deletedPosts("posts-deleted", showDeletedPosts);

}  // namespace
}  // namespace vl
