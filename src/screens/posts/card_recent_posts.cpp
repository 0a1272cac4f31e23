/*
 * Shows recent posts as a chart and slides a page with one post's details in from the right.
 * `chartBox_` and `detailsBox_` share one window, the second waiting a screen width to the side.
 * Choosing a bar calls `select`, which stores the index and reveals the VIEW arrow; `slideTo`
 * builds the details from that index and moves both boxes, and the BACK arrow reverses this. The
 * label and arrows above the window change over when the slide ends.
 */
#include "screens/posts/card_recent_posts.h"

#include "core/numbers.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "core/texts.h"
#include "data/posts/post_facts.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/posts/post_bars.h"
#include "screens/posts/post_pieces.h"

namespace vl {
namespace {

constexpr double kSideMargin = 25;
constexpr double kBoxHeight = 400;
constexpr double kUpperRuleY = 68;
constexpr double kLabelY = 103;
constexpr double kBoxTop = 137;
// Derived from the box, so a new box height moves the rule and the axis labels below it: 137 + 400
// + 10 = 547.
constexpr double kLowerRuleY = kBoxTop + kBoxHeight + 10;
constexpr double kArrowWidth = 110;
constexpr char kSlideTag[] = "slide";

constexpr double kRowHeight = 60;
constexpr double kShortestBar = 40;
constexpr double kLongestBar = 180;
constexpr double kTallestCaption = 300;
constexpr double kPictureShare = 0.5;
constexpr double kPillShare = 0.56;
constexpr double kPillHeight = 32;

/// A post's date, a small bar for each of its figures, its engagement, its caption and its picture.
class PostDetails : public View {
public:
    // Works in a box centred on the view's origin: figures run down the left side, the engagement
    // stands at the bottom left, and picture and caption take the right. `index` serves only to
    // name the picture's file.
    PostDetails(const PostRecord& post, int index, QSizeF size) : View("PostDetails"), box_(centred(size)) {
        if (const auto time = post.timestamp())
            addText(dottedDate(*time), bold(26)).inside(box_, anchor::topLeft);
        // A fixed offset rather than one measured from the date, so the rows keep their place when
        // a post has no timestamp.
        double y = box_.top() + 50;
        for (const MetricBar& bar : metricBarsOf(post, setup().network)) {
            addRow(bar, y);
            y += kRowHeight;
        }
        auto& total = addText(pretty_number(post.metrics().count(metric::kEngagement)),
                              bold(44).in(setup().COLOR_ACCENT))
                          .inside(box_, anchor::bottomLeft);
        // Stands on the top edge of the figure, which therefore has to be placed first.
        addText("ENGAGEMENT", titleFont(24)).leftAt(box_.left()).bottomAt(total.top() - 4);
        addPictureAndCaption(post, index);
    }

private:
    void addRow(const MetricBar& row, double y) {
        auto& label = addText(row.label, regular(18).in(setup().COLOR_SUBTEXT)).leftAt(box_.left()).topAt(y);
        // A share of 0 gives a bar 40 long, 0.5 gives 110 and 1 gives 180, so even the smallest
        // figure has a visible bar.
        auto& bar = add<RoundedRect>(lerp(kShortestBar, kLongestBar, row.share), 10, 5, setup().COLOR_ACCENT)
                        .leftAt(box_.left())
                        .topAt(label.bottom() + 8);
        addText(pretty_number(row.value), bold(20)).rightOf(bar, 10);
    }

    void addPictureAndCaption(const PostRecord& post, int index) {
        const double side = box_.width() / 2;
        const QString text = post.text().value_or(QString());
        const TextStyle style = regular(18).aligned(Align::Left);
        // Holds either the picture or the plain panel, so the one press handler at the end serves
        // both cases.
        auto& holder = add<Group>();
        if (const auto address = post.image_url()) {
            auto& pill = add<RoundedRect>(kPillShare * box_.width(), kPillHeight, kPillHeight / 2,
                                          setup().COLOR_ACCENT)
                             .inside(box_, anchor::bottomRight);
            // The pill is added after `holder` and would otherwise cover the lower part of the
            // picture that stands on it.
            pill.toBack();
            const QRectF square = pictureSquare(pill.bounds(), box_.width());
            // The file name holds the post's place in the list, `1recentImage.png` for index 0,
            // not its identity, so different posts can share a name.
            addPostPicture(holder.at(square.center()), centred(square.size()),
                           {.address = *address,
                            .fileName = QString::number(index + 1) + "recentImage.png",
                            .force_update = true});
            // The caption gets the room left above the picture. In a box 600 wide and 400 high the
            // pill's centre is at 184 and the picture's top at 184 - 300 = -116, which leaves -116
            // + 200 - 8 = 76.
            addText(ellipsized(text, kCaptionLength), style, fitted(side - 10, square.top() - box_.top() - 8))
                .inside(box_, anchor::topRight);
        } else {
            holder.add<RoundedRect>(side, box_.height(), 10, setup().COLOR_PRIMARY);
            holder.inside(box_, anchor::right);
            addText(text, style, fitted(side - 30, kTallestCaption)).inside(holder, anchor::top, 20);
        }
        // A post without an address gets no handler. The handler holds its own copy of the post,
        // as the reference need not last until the tap.
        if (postAddress(post))
            onPress(holder, [post] { openPost(post); });
    }

    /// Half as wide as the box, standing on the middle of the pill.
    static QRectF pictureSquare(const QRectF& pill, double boxWidth) {
        const double side = kPictureShare * boxWidth;
        return {pill.center().x() - side / 2, pill.center().y() - side, side, side};
    }

    QRectF box_;
};

}  // namespace

card_recent_posts::card_recent_posts(Options options)
    : Card("card_recent_posts", Origin::Top), options_(std::move(options)) {
    rebuild();
}

QSizeF card_recent_posts::boxSize() const {
    return {options_.width - 2 * kSideMargin, kBoxHeight};
}

void card_recent_posts::createContent() {
    auto& background = addBackground({options_.width, options_.height});
    addFrame(background);
    addChart();
    // Both arrows are created hidden: this one waits for a selection, the other for the end of a
    // slide to the details.
    viewArrow_ = &addArrow(Page::Details);
    backArrow_ = &addArrow(Page::Chart);
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

void card_recent_posts::addFrame(const Node& background) {
    const double width = boxSize().width();
    addTitle(background, "RECENT POSTS").leftAt(-width / 2);
    for (const double y : {kUpperRuleY, kLowerRuleY})
        add<Rect>(width, 5, setup().COLOR_GREEN).atY(y);
    const TextStyle axis = bold(20).in(setup().isDark() ? setup().COLOR_SUBTEXT : setup().SEP_COLOR);
    addText("OLDER", axis).leftAt(-width / 2).topAt(kLowerRuleY + 14);
    addText("NEWER", axis).rightAt(width / 2).topAt(kLowerRuleY + 14);
}

void card_recent_posts::addChart() {
    auto& window = add<Container>(options_.width, kBoxHeight).topAt(kBoxTop);
    chartBox_ = &window.add<Group>();
    // The same x to which `slideTo` returns the box when it leads back.
    detailsBox_ = &window.add<Group>().atX(metrics().ScreenWidth);
    auto& bars =
        chartBox_
            ->add<PostBars>({.posts = options_.user_posts,
                             .width = boxSize().width(),
                             .shortest = 0.3 * kBoxHeight,
                             .tallest = kBoxHeight,
                             .roundness = 0.5,
                             .color = setup().COLOR_ACCENT,
                             .selectedColor = setup().COLOR_ACCENT2,
                             .onSelect = [this](const PostRecord& post, int index) { select(post, index); }})
            .atY(kBoxHeight / 2);
    // Shows the highest engagement until `select` overwrites it. The width leaves room for an
    // arrow on the same line and a gap of 10.
    topLabel_ = &addText(pretty_comma(bars.highestEngagement()) + " points", regular(20),
                         oneLine(boxSize().width() - kArrowWidth - 10))
                     .anchored(anchor::left)
                     .at(-boxSize().width() / 2, kLabelY);
}

Node& card_recent_posts::addArrow(Page target) {
    const bool leadsBack = target == Page::Chart;
    auto& arrow = add<Group>().hidden();
    auto& button = arrow.add<QV_BackButton>({.color = setup().COLOR_ACCENT2,
                                             .width = kArrowWidth,
                                             .pointLeft = leadsBack,
                                             .iconLeftOriented = leadsBack,
                                             .touchDown = false,
                                             .callBack = [this, target] { slideTo(target); }});
    arrow.add<Text>(leadsBack ? "BACK" : "VIEW", bold(24).in(setup().COLOR_ACCENT2))
        .inside(button, leadsBack ? anchor::right : anchor::left, 5);
    // Lines the button's outer edge up with the box's: for a box 600 wide the centre is at 245,
    // and half the button's 110 brings it to 300.
    return arrow.at((leadsBack ? -1 : 1) * (boxSize().width() - kArrowWidth) / 2, kLabelY);
}

// Uses `topLabel_` and `viewArrow_` unchecked, so it needs `createContent` to have set both.
void card_recent_posts::select(const PostRecord& post, int index) {
    selected_ = index;
    topLabel_->setText(pretty_comma(engagementOf(post)) + " engagement points. Taken " +
                       numberText(ageInDays(post)) + " days ago.");
    viewArrow_->setVisible(true);
}

void card_recent_posts::slideTo(Page page) {
    // Stores the new page and compares the old one in one step, so a repeated tap neither rebuilds
    // the details nor restarts the slide.
    if (std::exchange(page_, page) == page)
        return;
    const bool toDetails = page == Page::Details;
    if (toDetails) {
        detailsBox_->clear();
        // `at` throws for an index outside the list, as the initial 0 would be for an empty one.
        // The VIEW arrow that leads here stays hidden until a post has been selected.
        detailsBox_->add<PostDetails>(options_.user_posts.at(selected_), selected_, boxSize());
    }
    // Both boxes' animations carry this tag, so an unfinished slide stops before the new one
    // starts and the two don't pull against each other.
    cancel(kSlideTag);
    animate(*detailsBox_,
            {.x = toDetails ? 0 : metrics().ScreenWidth, .easing = Ease::OutBack, .tag = kSlideTag});
    animate(*chartBox_, {.x = toDetails ? -1.2 * boxSize().width() : 0,
                         .easing = Ease::OutBack,
                         .tag = kSlideTag,
                         .onComplete = [this, toDetails] {
                             topLabel_->setVisible(!toDetails);
                             viewArrow_->setVisible(!toDetails);
                             backArrow_->setVisible(toDetails);
                             // The details are still in view while they slide out, so they are
                             // removed only at the end.
                             if (!toDetails)
                                 detailsBox_->clear();
                         }});
}

}  // namespace vl
