/*
 * Draws a tile from tinted images and lets its owner switch it between a selected and an
 * unselected look. createContent() makes the parts and keeps pointers to them, and select() only
 * recolours those parts, without a rebuild. Until select() is first called, the tile wears the
 * plain colours from its options. A tap just reports the title, so the owner has to call select()
 * itself.
 */
#include "screens/tracking/card_layout.h"

#include "core/colors.h"

namespace vl {
namespace {

constexpr QPointF kIconFromCorner{34, 20};
constexpr double kTitleRise = 0.16;
/// How far the body of an unselected tile fades into the page, so that its grey title stays readable.
constexpr double kUnselectedFade = 0.8;

struct Outline {
    const char* body;
    const char* band;
};

// The body and band come as a pair, so that their round corners match. A full tile is the default
// case.
Outline outlineOf(card_layout::Style style) {
    switch (style) {
    case card_layout::Style::left: return {"macro_leftback.png", "macro_leftbottom.png"};
    case card_layout::Style::center: return {"macro_centerback.png", "macro_centerbottom.png"};
    case card_layout::Style::right: return {"macro_rightback.png", "macro_rightbottom.png"};
    default: return {"macro_fullback.png", "macro_fullbottom.png"};
    }
}

std::pair<const char*, QSizeF> iconOf(PresetIcon type) {
    switch (type) {
    case PresetIcon::growth: return {"macro_logo_growth.png", {30, 20}};
    case PresetIcon::money: return {"macro_logo_money.png", {30, 29}};
    case PresetIcon::target: return {"macro_logo_target.png", {29, 30}};
    default: return {"logo_none.png", {30, 30}};
    }
}

}  // namespace

card_layout::card_layout(Options options) : Card("card_layout"), options_(std::move(options)) {
    rebuild();
    // Set on the card itself and not on a part that createContent() makes. The title is all that
    // tells the owner which tile was tapped.
    onPress(*this, [this] { call(options_.callBack, options_.title); });
}

void card_layout::createContent() {
    const Outline outline = outlineOf(options_.style);
    auto& body =
        add<Image>(appImage(outline.body), options_.width, options_.topHeight).tinted(options_.baseColor);
    body_ = &body;
    band_ = &add<Image>(appImage(outline.band), options_.width, options_.bottomHeight)
                 .tinted(options_.bottomColor)
                 .inside(body, anchor::bottom);
    const auto [icon, iconSize] = iconOf(options_.type);
    icon_ = &add<Image>(appImage(icon), iconSize).at(body.bounds().topLeft() + kIconFromCorner);

    const TextStyle style{options_.font, options_.fontSize, options_.textColor};
    // Title and description share this box, sized for the band: with the default sizes it is 202.5
    // by 44.
    const Fit box = fitted(0.9 * options_.width, 0.8 * options_.bottomHeight);
    // The band hides the foot of the body, so the title moves up from the middle: by 0.16 * (142 -
    // 55), about 14, at the default sizes.
    title_ =
        &addText(options_.title, style, box).atY(-kTitleRise * (options_.topHeight - options_.bottomHeight));
    description_ = &addText(options_.description, style, box).inside(*band_);
}

void card_layout::select(bool isSelected) {
    // A selected body keeps its base colour in full, as the mix is then 0.
    body_->setTint(colorLerp(options_.baseColor, setup().COLOR_PRIMARY, isSelected ? 0 : kUnselectedFade));
    icon_->setTint(isSelected ? kWhite : options_.baseColor);
    band_->setTint(isSelected ? options_.selectedColor : options_.bottomColor);
    // The selected band is a deep colour in every scheme.
    description_->setColor(isSelected ? kWhite : options_.textColor);
    title_->setColor(isSelected ? setup().COLOR_TEXT : setup().COLOR_SUBTEXT);
}

}  // namespace vl
