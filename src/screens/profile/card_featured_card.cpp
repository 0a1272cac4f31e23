/*
 * Shows a fixed creator on an accent-coloured card: a downloaded picture, a heading, the name,
 * four facts and a button that calls options_.callBack. createContent() puts everything into one
 * container, masked to the card's rounded shape, and works from back to front, so addPicture() has
 * to run before the texts are added. The facts are stacked by the height of the row that addFact()
 * returns.
 */
#include "screens/profile/card_featured_card.h"

#include "core/metrics.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "engine/display/stage.h"
#include "kit/buttons/QV_FancyButton.h"

namespace vl {

// Plain pointers keep this usable in a constexpr table; picture is a file name for appImage().
struct card_featured_card::Fact {
    const char* picture;
    const char* caption;
    const char* value;
};

namespace {

constexpr char kCreatorName[] = "Luna Vesper";
constexpr char kCreatorPicture[] = "pictures/avatar/lunavesper.jpg";

constexpr double kHeadingShare = 0.85;
constexpr double kFactShare = 0.75;
constexpr double kGap = 20;
constexpr double kFactIndent = 10;
constexpr double kIconSide = 40;
constexpr double kPictureFadeMs = 100;

TextStyle inWhite(const TextStyle& style) {
    return style.in(kWhite).aligned(Align::Left);
}

}  // namespace

card_featured_card::card_featured_card(Options options)
    : Card("card_featured_card"), options_(std::move(options)) {
    rebuild();
}

void card_featured_card::createContent() {
    static constexpr Fact kFacts[] = {{"icon_birthday.png", "Birthday", "10/2/2000"},
                                      {"icon_location.png", "Birthplace", "Porto, Portugal"},
                                      {"icon_age.png", "Age", "26"},
                                      {"icon_sign.png", "Birth Sign", "Libra"}};

    auto& face = add<Container>(options_.width, options_.height);
    // It is white while the mask is captured and takes the accent colour only afterwards, so that
    // colour is no part of the mask.
    auto& background = face.add<RoundedRect>(face.size(), kCardRadius, kWhite);
    face.setMask(stage().capture(background));  // Rounds the picture's corners too.
    background.setFill(setup().COLOR_ACCENT);
    addPicture(face);

    const Fit headingRoom = wrapped(kHeadingShare * options_.width);
    auto& heading = face.add<QV_Text>("Featured Profile", inWhite(bold(36)), headingRoom);
    heading.atY(background.top() + heading.height());
    const auto& name =
        face.add<QV_Text>(kCreatorName, inWhite(regular(22)), headingRoom).below(heading, kGap);

    QPointF place(name.left() + kGap, name.y() + name.height() + 30);
    // Keeps the centre of the last fact, because place has already moved on when the loop ends.
    // With rows of 60 the steps are 80: the facts lie at 0, 80, 160 and 240 from the first, the
    // button at 240, and place ends at 320.
    double lastY = place.y();
    for (const Fact& fact : kFacts) {
        lastY = place.y();
        place.ry() += addFact(face, fact, place).height() + kGap;
    }
    face.add<QV_FancyButton>({.text = "View",
                              .width = 80,
                              .height = 65,
                              .font = metrics().FONT_TITLE,
                              .fontSize = 22,
                              .textColor = setup().COLOR_TEXT,
                              .buttonColor = setup().COLOR_SECONDARY,
                              .circleEdge = false,
                              .callBack = options_.callBack})
        .rightAt(background.right() - kGap)
        .atY(lastY);
}

void card_featured_card::addPicture(Group& face) {
    auto& picture = face.add<Rect>(options_.height, options_.height).atX(options_.height / 4).withAlpha(0);
    // The picture fades into the card on the side where the facts lie on it.
    const Gradient fade{setup().COLOR_ACCENT, setup().COLOR_ACCENT.withAlpha(0), Gradient::Direction::Right};
    // Covers the picture's left half and must come after it to lie on top. Starting 1 further left
    // keeps a line of the picture from showing at the edge.
    face.add<Rect>(picture.width() / 2, picture.height(), fade).leftAt(picture.left() - 1);
    new_remote_image(picture, {.address = setup().API_URL + kCreatorPicture,
                               .fileName = "featuredPic.png",
                               .force_update = true,
                               .listener = [this, &picture](const Download&) {
                                   animate(picture, {.alpha = 1, .time = kPictureFadeMs});
                               }});
}

const Node& card_featured_card::addFact(Group& face, const Fact& fact, QPointF iconCentre) {
    // The group's origin is the icon's centre, so the texts are placed from the icon and the row
    // lands on iconCentre as a whole.
    auto& row = face.add<Group>().at(iconCentre);
    const Fit room = wrapped(kFactShare * options_.width);
    const auto& icon = row.add<Image>(appImage(fact.picture), kIconSide).tinted(setup().COLOR_SECONDARY);
    const auto& caption = row.add<QV_Text>(fact.caption, inWhite(regular(18)), room)
                              .leftAt(icon.right() + kFactIndent)
                              .topAt(icon.top());
    row.add<QV_Text>(fact.value, inWhite(bold(26)), room)
        .leftAt(caption.left() + kFactIndent)
        .atY(caption.bottom() + 16);
    // The caller measures the height once all the children are in, so a value that wraps pushes
    // the next fact down.
    return row;
}

}  // namespace vl
