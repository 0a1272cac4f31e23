/*
 * Shows one score with its caption and icon, and opens on a tap into the list of statistics behind
 * it. createContent() builds either that summary or, for the share image, the list alone. expand()
 * and collapse() both go through moveSummary(), which slides the same nodes between their rest
 * places and the top, while lines_ is filled or cleared. addSummary() records the rest places, so
 * it has to run before either of them.
 */
#include "screens/profile/card_social_strength.h"

#include "core/analytics.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "screens/common/expander.h"
#include "screens/profile/edition_wording.h"

namespace vl {
namespace {

constexpr double kExpansion = 4;
constexpr double kLineInset = 25;
constexpr double kIconRoom = 80;
constexpr double kDetailIndent = 30;
constexpr double kRuleHeight = 5;
constexpr double kEntranceDistance = 50;
constexpr double kUnseen = 0.01;
constexpr double kFaceFadeMs = 200;

}  // namespace

struct card_social_strength::Layout {
    double lineHeight, gap, conclusionGap;
    double titleSize, detailSize, conclusionSize;

    // A row takes lineHeight plus gap: 80 + 30 = 110 on screen, 65 + 10 = 75 in the share image.
    static Layout onScreen() { return {80, 30, 30, 40, 28, 32}; }
    static Layout shared() { return {65, 10, 20, 35, 23, 27}; }
};

card_social_strength::card_social_strength(Options options)
    : Card("card_social_strength", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_social_strength::update(StrengthFigures figures) {
    if (!figures.insight)
        figures.insight = options_.figures.insight;
    if (!figures.stats_and_sentiment)
        figures.stats_and_sentiment = options_.figures.stats_and_sentiment;
    options_.figures = std::move(figures);
    options_.fromLocal = false;

    // rebuild() makes a new background at the collapsed height. Putting the old height back lets
    // collapse() shrink from where the panel stood, for example from 720 to 180. The share image
    // has no summary nodes, so collapse() must not run there.
    const double height = background_->height();
    rebuild();
    if (!options_.shareUI) {
        background_->setHeight(height);
        collapse();
    }
}

void card_social_strength::createContent() {
    const StrengthFigures& figures = options_.figures;
    // Interest worked out against a hidden count is worth nothing, for whoever reads the record next.
    if (figures.followers_hidden && figures.stats_and_sentiment)
        figures.stats_and_sentiment->setFanSentiment(Sentiment::very_disatisfied);

    background_ = &addBackground({options_.width, options_.height});
    lines_ = &add<Group>();
    if (options_.shareUI)
        addLines(Layout::shared(), 0);
    else
        addSummary(StrengthReport(figures));
    if (options_.fromLocal)
        addWaitingSpinner(*background_);
}

void card_social_strength::addSummary(const StrengthReport& report) {
    const StrengthLine& rank = report.conclusion;
    face_ = &add<Image>(rank.icon, rank.iconSize)
                 .tinted(rank.tint)
                 .inside(*background_, anchor::left, kCardPadding);
    score_ =
        &addText(numberText(report.score), titleFont(100).in(setup().COLOR_GREEN),
                 {.width = 0.3 * options_.width, .height = 0.4 * options_.height, .staysOnOneLine = true})
             .atY(0.35 * options_.height);
    caption_ = &addText(wording().scoreCaption, subtitleFont(22)).below(*score_);
    scoreRest_ = score_->position();
    captionRest_ = caption_->position();
    expander_ = &add<Expander>({.touchSize = {0.2 * options_.width, 80},
                                .onToggle = [this] { isExpanded_ ? collapse() : expand(); }})
                     .inside(*background_, anchor::right, kCardPadding);
}

void card_social_strength::addLines(const Layout& layout, double top) {
    const StrengthReport report(options_.figures);
    QRectF box(-options_.width / 2 + kLineInset, top, options_.width - 2 * kLineInset, layout.lineHeight);
    for (const auto& line : report.lines) {
        // A statistic that is absent still uses up its row, so the ones below it keep their
        // places.
        if (line)
            addLine(*line, layout, box);
        box.translate(0, layout.lineHeight + layout.gap);
    }

    // After the loop the box stands one row below the last, and there the rule goes. On screen the
    // conclusion then starts 5 + 30 = 35 under the rule's top.
    auto& rule = lines_->add<RoundedRect>(box.width(), kRuleHeight, 2, setup().COLOR_GREEN).topAt(box.top());
    box.moveTop(rule.bottom() + layout.conclusionGap);
    addLine(report.conclusion, layout, box);
    if (!options_.shareUI) {
        rule.setScale(kUnseen, 1);
        animate(rule, {.xScale = 1, .easing = Ease::OutBack});
    }
}

void card_social_strength::addLine(const StrengthLine& line, const Layout& layout, const QRectF& box) {
    const auto addWords = [&](const QString& text, const TextStyle& style, const QRectF& room) {
        enter(lines_->add<QV_Text>(text, style.aligned(Align::Left), fitted(room.width(), room.height()))
                  .inside(room, anchor::left),
              {0, kEntranceDistance});
    };
    const QRectF words = box.adjusted(0, 0, -kIconRoom, 0);
    // A line without detail has the full height and the conclusion's type size. With one, a box of
    // 80 splits into 40 for the title and 40 for the indented detail.
    if (line.detail.isEmpty()) {
        addWords(line.title, bold(layout.conclusionSize), words);
    } else {
        const double half = box.height() / 2;
        addWords(line.title, bold(layout.titleSize), words.adjusted(0, 0, 0, -half));
        addWords(line.detail, bold(layout.detailSize).in(setup().COLOR_SUBTEXT),
                 words.adjusted(kDetailIndent, half, 0, 0));
    }
    enter(lines_->add<Image>(line.icon, line.iconSize).tinted(line.tint).inside(box, anchor::right),
          {kEntranceDistance, 0});
}

void card_social_strength::enter(Node& node, QPointF from) {
    if (options_.shareUI)
        return;
    // The node must already stand in its final place, which is read here before it is shifted and
    // hidden. For the share image it simply stays there.
    const QPointF rest = node.position();
    node.setPosition(rest + from);
    node.setAlpha(0);
    animate(node, {.x = rest.x(), .y = rest.y(), .alpha = 1, .easing = Ease::OutBack});
}

void card_social_strength::expand() {
    logEvent("expandSocialStrength");
    isExpanded_ = true;
    // Positions are those of middles, so half the width and height are added to put the score's
    // corner at the padding.
    moveSummary(
        {background_->left() + kCardPadding + score_->width() / 2, kCardPadding + score_->height() / 2},
        {0, kCardPadding + caption_->height() / 2}, kUnseen);
    stretchPanel(*background_, kExpansion * options_.height);
    // Starts from the caption's recorded rest place, because the caption itself is already on its
    // way up.
    addLines(Layout::onScreen(), captionRest_.y() + Layout::onScreen().gap);
}

void card_social_strength::collapse() {
    isExpanded_ = false;
    moveSummary(scoreRest_, captionRest_, 1);
    shrinkPanel(*background_);
    lines_->clear();
}

void card_social_strength::moveSummary(QPointF scorePlace, QPointF captionPlace, double faceAlpha) {
    // Comes before the new animations so that an earlier move does not pull against them. The
    // caller has to set isExpanded_ first, since the expander is told from it.
    cancelWork();
    expander_->showExpanded(isExpanded_);
    animate(*score_, {.x = scorePlace.x(), .y = scorePlace.y(), .easing = Ease::OutBack});
    animate(*caption_, {.x = captionPlace.x(), .y = captionPlace.y(), .easing = Ease::OutBack});
    animate(*face_, {.alpha = faceAlpha, .time = kFaceFadeMs, .easing = Ease::OutBack});
}

}  // namespace vl
