/*
 * Shows one page of a walkthrough: a header, a body text, perhaps a picture, and either buttons or
 * a spinner. The page number picks the starting content, which update() can change piece by piece.
 * Each change to the content or to the busy state ends in a rebuild. A tapped button reports the
 * page, its own number and its text, and the owner decides what comes next.
 */
#include "screens/tracking/card_help_card.h"

#include "core/metrics.h"
#include "core/setup.h"
#include "engine/widgets/indicators.h"
#include "kit/buttons/QV_FancyButton.h"

namespace vl {
namespace {

constexpr double kTextShare = 0.85;
constexpr double kButtonShare = 0.6;
constexpr double kButtonHeight = 65;
constexpr double kButtonStep = 80;
constexpr double kMargin = 20;
constexpr double kPictureGap = 30;
constexpr double kSpinnerSide = 70;

// Each page sets both texts and the buttons, and only the picture may be absent. createContent()
// and addButtons() rely on this when they dereference the other three.
card_help_card::Content contentOf(int page) {
    using Illustration = card_help_card::Illustration;
    switch (page) {
    case 2:
        return {"A Goal is timed progress", "You set how long and how much, and we'll track your progress",
                std::nullopt, QStringList{"OK"}};
    case 3:
        return {"Set multiple goals",
                "You can have as many goals as you want on each of your tracked accounts", std::nullopt,
                QStringList{"Next"}};
    case 4:
        return {"Shoot for the moon!",
                "But also make your goals reasonable. The best motivation is a win, even if small",
                std::nullopt, QStringList{"Make my plan"}};
    case 5:
        return {"Open the Goals Tab", "Then Add Goal to create a new goal",
                Illustration{appImage("help_graphic_2.png"), 572, 241}, QStringList{"Let's go!"}};
    default:
        return {"My Goals", "Set your path off right with actionable goals and reach your potential",
                Illustration{appImage("help_graphic_1.png"), 457, 204}, QStringList{"What are goals?"}};
    }
}

}  // namespace

// `content_` is worked out from `options_.data`, so `options_` must stay declared before it in the
// class.
card_help_card::card_help_card(Options options)
    : Card("card_help_card"), options_(std::move(options)), content_(contentOf(options_.data)) {
    rebuild();
}

void card_help_card::update(const Content& edit) {
    // An absent field means "keep", so an edit can replace a picture but not remove one. It also
    // means that the texts and buttons, once set, stay set. An empty list of buttons does count as
    // an edit, and leaves the card without any.
    content_ = {edit.text1 ? edit.text1 : content_.text1, edit.text2 ? edit.text2 : content_.text2,
                edit.img ? edit.img : content_.img, edit.btn ? edit.btn : content_.btn};
    rebuild();
}

void card_help_card::startAnimation() {
    // Nothing sets this back, so a later update() changes the texts but still shows the spinner.
    isBusy_ = true;
    rebuild();
}

void card_help_card::createContent() {
    auto& background = addBackground({options_.width, options_.height});
    background.setFill(setup().COLOR_ACCENT);
    const double width = kTextShare * options_.width;
    const auto& header = addText(*content_.text1, bold(36), oneLine(width))
                             .leftAt(-width / 2)
                             .topAt(background.top() + kMargin);
    // Hung from the header's bottom edge, as the picture is from the body's, so longer text pushes
    // what follows downwards.
    const auto& body = addText(*content_.text2, regular(24).aligned(Align::Left), wrapped(width))
                           .topAt(header.bottom() + kMargin);
    if (const auto& picture = content_.img)
        add<Image>(picture->path, picture->w, picture->h).below(body, kPictureGap);

    if (isBusy_)
        add<Spinner>(kSpinnerSide, setup().COLOR_TEXT);
    else
        addButtons(background);
}

void card_help_card::addButtons(const Node& background) {
    const QStringList& texts = *content_.btn;
    // The centre of the lowest button. The others stack upwards from it: with two buttons the
    // first sits 80 higher, which leaves 15 between buttons of height 65.
    const double last = background.bottom() - kMargin - kButtonHeight / 2;
    for (int number = 1; number <= texts.size(); ++number) {
        const QString text = texts[number - 1];
        add<QV_FancyButton>({.text = text,
                             .width = kButtonShare * options_.width,
                             .height = kButtonHeight,
                             .font = metrics().FONT_BOLD,
                             .textColor = setup().COLOR_TEXT,
                             .buttonColor = setup().COLOR_PRIMARY,
                             .circleEdge = false,
                             .callBack = [=, this] { call(options_.callBack, options_.data, number, text); }})
            .atY(last - double(texts.size() - number) * kButtonStep);
    }
}

}  // namespace vl
