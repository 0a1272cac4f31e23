/*
 * Builds a scrolling page that promotes ads on YouTube, with headings, paragraphs and drawn
 * figures under one another. The constructor creates the list first, as all the add methods append
 * to list_, and their order is the order on the page. Plain texts are pushed directly, while
 * pictures with labels are drawn into a group by addFigure(), which then inserts the group as one
 * entry. Apart from the scrolling, only the Close button reacts, and it hides the page.
 */
#include "screens/campaigns/overlay_adExplain.h"

#include "core/setup.h"
#include "kit/base/card_stack.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr double kGap = 22;
constexpr double kTextMargin = 15;
constexpr double kPieSide = 210;
constexpr double kRevenueChartRatio = 320.0 / 600;
constexpr const char* kRevenues[] = {"$6.7B", "$8.1B", "$11.1B", "$15.1B", "$19.7B", "*Est $28B"};

// One panel of the last figure. Without an image, the panel holds only title and text, and
// imageSize and overhang are not read.
struct Solution {
    const char* title;
    const char* text;
    const char* image = nullptr;
    QSizeF imageSize;
    /// How much of the picture stands above the panel.
    double overhang = 0;
};

// From left to right on the page. addSolutions() derives the column width from the number of
// entries, so one more makes all panels narrower and their texts taller.
constexpr Solution kSolutions[] = {
    {"Youtube Pre-Roll Ads",
     "Your video plays before and during other videos, and can reach millions of new fans.\n\n"
     "YouTube does not always allow these ads for videos with explicit content."},
    {"Partner Network Ads",
     "Our network of industry partners helps your video into YouTube's suggested-video feeds, which brings "
     "real, "
     "organic views and interactions. Lightly explicit content can be promoted this way, too.",
     "handShake.png",
     {181, 110}},
    {"Logo & Banner",
     "Give your channel a professional logo and banner.\n\n"
     "Tell us what you have in mind, and our design team will make it for you.",
     "camera.png",
     {128, 104},
     0.5},
};

constexpr double kPanelGap = 8;
constexpr double kPanelPadding = 12;

/// Draws a panel upwards from `foot`, so that panels of different heights line up below.
void addSolution(Group& row, const Solution& solution, QPointF foot, double width) {
    const double room = width - 2 * kPanelPadding;
    auto& text = row.add<QV_Text>(solution.text, bold(17).in(setup().Opposite_COLOR_SUBTEXT), wrapped(room))
                     .atX(foot.x())
                     .bottomAt(foot.y() - kCardMargin);
    auto& title =
        row.add<QV_Text>(solution.title, titleFont(22).in(setup().Opposite_COLOR_TEXT), wrapped(room))
            .above(text, kPanelPadding);
    // Heights grow downwards, so a smaller value is further up. This is the top of a panel without
    // an image.
    double top = title.top() - kCardMargin;
    if (solution.image) {
        auto& image =
            row.add<Image>(appImage(solution.image), solution.imageSize).above(title, kPanelPadding);
        // With an overhang of 0.5, an image 104 high has its upper 52 above the panel's edge.
        // Without overhang, the panel ends 12 above the image.
        top = solution.overhang > 0 ? image.top() + solution.overhang * image.height()
                                    : image.top() - kPanelPadding;
    }
    // The panel is added last, because its height depends on the rest, and so it has to be sent
    // behind the texts and the image.
    row.add<RoundedRect>(width, foot.y() - top, kCardRadius, setup().Opposite_COLOR_SECONDARY)
        .anchored(anchor::bottom)
        .at(foot)
        .toBack();
}

}  // namespace

overlay_adExplain::overlay_adExplain(Options options)
    : CampaignPage("overlay_adExplain", {.onClose = std::move(options.onClose)},
                   {.width = options.width, .height = options.height}, Swipe::Ignored) {
    list_ = &addListUnderBar(kGap);
    addHeading("Why Vistaloom for YouTube?");
    addParagraph(
        "Vistaloom is the all-in-one YouTube growth platform that is changing how YouTubers grow their "
        "channels.");
    addAudience();
    addPayouts();
    addCompetition();
    addTrend();
    addSolutions();
    list_->pushSpacer(0);
    addParagraph(
        "Get started now.\n\nUse the search to track one of your channels, and let us help you grow it.",
        bold(24));
    list_->push<ActionButton>(
        {.text = "Close", .size = {0.75 * pageBox().width(), 66}, .callBack = [this] { hide(); }});
    list_->pushSpacer(0);
}

// The extra spacer of 11 sets a heading further apart from the section before it than from its own
// text.
void overlay_adExplain::addHeading(const QString& text) {
    list_->pushSpacer(kGap / 2);
    list_->push<QV_Text>(text, titleFont(36), oneLine(bodyBox().width()));
}

void overlay_adExplain::addParagraph(const QString& text, TextStyle style) {
    list_->push<QV_Text>(text, std::move(style), wrapped(bodyBox().width() - 2 * kTextMargin));
}

// Calls draw at once, before it returns, and inserts the group only when it is complete. The
// figure's parts may therefore be placed around any origin that suits the drawing.
void overlay_adExplain::addFigure(const std::function<void(Group&)>& draw) {
    auto& figure = list_->add<Group>();
    draw(figure);
    figure.setAnchorsChildren(true);
    list_->customInsert(figure);
}

void overlay_adExplain::addAudience() {
    addHeading("The worlds most visited site");
    addParagraph(
        "90% of all internet users in the USA visit YouTube, and yet they are only 16% of its visitors. "
        "Every day, people watch over one billion hours of video there.");
    addFigure([this](Group& figure) {
        // The wheel takes half the page's width and its label a quarter of that as font size: 320
        // and 80 on a page 640 wide. Neither is moved, so the label, added second, lies on the
        // middle of the wheel.
        const double side = pageBox().width() / 2;
        figure.add<Image>(appImage("progressWheel90.png"), side);
        figure.add<QV_Text>("90%", titleFont(side / 4));
    });
}

void overlay_adExplain::addPayouts() {
    addHeading("$30 Billion in payouts:");
    addParagraph(
        "As a leading business magazine reports on its website, YouTube has paid over $30 billion to the "
        "members of its partner program in the last 3 years, and passes 55% of its ad revenue on to "
        "creators. With revenue for 2021 estimated at $28B, that makes $15.4B for partners this year.");
    addFigure([width = bodyBox().width() - 2 * kTextMargin](Group& figure) {
        auto& chart = figure.add<Image>(appImage("annualRevenue.png"), width, kRevenueChartRatio * width);
        // One column for each label, with the label in its middle. A chart 600 wide has six
        // columns of 100, so the labels stand at 50, 150 and so on up to 550 from its left edge.
        // They match the picture only as long as it shows as many columns as kRevenues has
        // entries.
        const double column = width / std::size(kRevenues);
        double x = chart.left() + column / 2;
        for (const char* revenue : kRevenues) {
            figure.add<QV_Text>(revenue, bold(19), oneLine(column)).at(x, chart.bottom() + kCardMargin);
            x += column;
        }
        // The rule leaves 2 * kCardMargin under the chart, and the labels are centred in that
        // strip.
        auto& rule = figure.add<Rect>(width, 4, setup().COLOR_TEXT).below(chart, 2 * kCardMargin);
        figure.add<QV_Text>("YouTube annual revenue", regular(20).in(setup().COLOR_SUBTEXT)).below(rule, 10);
    });
}

void overlay_adExplain::addCompetition() {
    addHeading("Piece of the YouTube pie:");
    // The text takes the width beside the pie: of 600, the pie uses 210 and the gap 22, which
    // leaves 368.
    addFigure([width = bodyBox().width() - 2 * kTextMargin](Group& figure) {
        auto& pie = figure.add<Image>(appImage("YouTubePie.png"), kPieSide);
        figure
            .add<QV_Text>(
                "With over 2,000,000 members in the partner network, attention is hard to get. Our ads "
                "put your videos in front of thousands of interested new viewers, and channels that run "
                "them see 20% more views on average, on top of those that the ads bring.",
                light(22).aligned(Align::Left), wrapped(width - kPieSide - kGap))
            .rightOf(pie, kGap);
    });
}

void overlay_adExplain::addTrend() {
    addHeading("The Trend:");
    addParagraph("YouTube has doubled its number of six-figure earners every year.",
                 bold(27).in(setup().COLOR_RED));
    addParagraph(
        "Over 2 million monetized channels have earned more than $18 billion in AdSense revenue. To join "
        "them you need 1000 subscribers and 4000 hours of watch time, and well-targeted ads are among the "
        "fastest ways to get there.");
}

void overlay_adExplain::addSolutions() {
    addHeading("Vistaloom's Youtube Solutions");
    addFigure([this](Group& figure) {
        // On a page 632 wide, a column is 624 / 3 = 208 and a panel 200, which leaves 8 between
        // neighbours and 16 for the two sides together.
        const double column = (pageBox().width() - kPanelGap) / std::size(kSolutions);
        double x = 0;
        for (const Solution& solution : kSolutions) {
            // x is the centre of a panel, counted from the first. All feet are at height 0, so the
            // panels end on one line below, however tall they are.
            addSolution(figure, solution, {x, 0}, column - kPanelGap);
            x += column;
        }
    });
}

}  // namespace vl
