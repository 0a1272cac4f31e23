// What `FightEffects` draws over the screen: flashes, hit texts, damage numbers and overlays.

#include "core/metrics.h"
#include "core/number_text.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "fight/effects/fight_effect.h"
#include "fight/kit/globals.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"
#include "fight/kit/sheets.h"
#include "fight/rules/damage_mapping.h"

namespace vl::fight {
namespace {

constexpr double kTextRowHeight = 50;
/// From the screen's edge to the inner edge of a hit text while it is shown, unless the text is so wide that
/// its outer edge would then come closer to the screen's edge than the margin.
constexpr double kTextShown = 240;
constexpr double kTextMargin = 8;
constexpr double kTextSlotMs = 2500;
constexpr double kStarMs = 2200;
constexpr Color kDamageColor = Color::rgb(245, 0, 11);

Picture pictureOf(HitText text) {
    const auto word = [](const QString& name) { return sheet(kGameplayData2).frame("texthit_" + name); };
    switch (text) {
    case HitText::firsthit: return word("firsthit");
    case HitText::amazing: return word("amazing");
    case HitText::psycho: return word("psycho");
    case HitText::critical: return word("critical");
    case HitText::counter: return word("counter");
    case HitText::headhit: return word("headhit");
    case HitText::combo: return word("combo");
    case HitText::powerkick: return gamePicture("fx_text_powerkick");
    case HitText::powerpunch: return gamePicture("fx_text_powerpunch");
    }
    return {};
}

/// The digits overlap each other and the end of the word.
void addDigits(Group& label, const Node& word, int number) {
    double x = word.right() - 40;
    for (QChar digit : QString::number(number)) {
        if (const Picture picture = sheet(kGameplayData2).frame("texthit_number_" + QString(digit)))
            x += label.add<Image>(picture).atX(x).width() / 2 + 5;
    }
}

/// The rows begin a little below the screen's top, or inside the picture of the final hit where a tall screen
/// would put them above it, so that a text on show when the picture is taken is whole in it.
double firstTextRowY() {
    const double belowScreenTop = metrics().ScreenTopY + 0.15 * metrics().ScreenHeight;
    return std::max(belowScreenTop, kSharePictureTop + kTextRowHeight / 2 + kTextMargin);
}

}  // namespace

void FightEffects::ShowWhiteFlash(Group& layer, const Flash& flash) {
    flash_.clean();
    auto& sheet = layer.add<Rect>(metrics().screenSize(), flash.color);
    flash_ = sheet.at(flash.centre.value_or(metrics().centre())).withAlpha(0);
    const double peak = NG().gameOverTakingPicture ? 0.1 : flash.alpha;
    playAndRemove(sheet,
                  {{.alpha = peak, .time = flash.durationOn}, {.alpha = 0, .time = flash.durationOff}});
}

/// A hit text slides in from just inside the screen's edge, fading in as it comes and out as it goes back,
/// so that no frame, and no share picture above all, shows a word cut off by the edge.
void FightEffects::ShowTextEffect(Group& layer, int side, HitText text, std::optional<int> number) {
    const bool isLeft = side == 1;
    auto& rows = hitTexts_[isLeft ? 0 : 1];
    const auto slot = std::ranges::find_if(rows, [](const Weak<Node>& shown) { return !shown; });
    if (slot == rows.end())
        return;
    const double y = firstTextRowY() + kTextRowHeight * (slot - rows.begin());

    auto& label = layer.add<Group>().atY(y);
    auto& word = label.add<Image>(pictureOf(text)).anchored(isLeft ? anchor::right : anchor::left);
    if (text == HitText::combo && number)
        addDigits(label, word, *number);
    // How far the label reaches from its origin, the word's inner edge, towards its own edge of the screen.
    const double outerReach = isLeft ? -label.localBounds().left() : label.localBounds().right();
    const auto inFromEdge = [isLeft](double distance) {
        return isLeft ? metrics().ScreenLeftX + distance : metrics().ScreenRightX - distance;
    };
    const double parkedX = inFromEdge(outerReach);
    label.setX(parkedX);
    label.setAlpha(0);
    playInTurn(label,
               {{.x = inFromEdge(std::max(kTextShown, outerReach + kTextMargin)), .alpha = 1, .time = 100},
                {.x = parkedX, .alpha = 0, .time = 100, .delay = 2000}});
    label.after(kTextSlotMs, [&label] { label.clean(); });
    *slot = label;
}

std::vector<Node*> FightEffects::hitTexts(int side) const {
    std::vector<Node*> shown;
    for (const Weak<Node>& text : hitTexts_[side == 1 ? 0 : 1]) {
        if (text)
            shown.push_back(text.get());
    }
    return shown;
}

void FightEffects::NewFloatDamageText(Group& layer, QPointF point, double damage) {
    if (numbersStopped_)
        return;
    auto& number = damageNumbers_.add(layer.add<Group>());
    number.add<Text>(numberText(damage), TextStyle{DEFAULT_FONT, 52, kBlack});
    number.add<Text>(numberText(damage), TextStyle{DEFAULT_FONT, 50, kDamageColor});
    number.scaled(0.01).withAlpha(0);
    const double reach = std::max(metrics().ScreenWidth / 2 - number.contentBounds().width(), 0.0);
    number.at(std::clamp(point.x(), -reach, reach), point.y());

    const double size = damage_mapping::floatTextScale(damage) * (NG().gameOverTakingPicture ? 0.75 : 1);
    playAndRemove(
        number, {{.y = point.y() - 25, .scale = size, .alpha = 1, .time = 600, .easing = Ease::OutBack},
                 {.y = point.y() - 100, .scale = 0.4, .alpha = 0.01, .time = 600, .easing = Ease::InQuart}});
}

void FightEffects::StopFloatText() {
    numbersStopped_ = true;
    damageNumbers_.clear();
}

void FightEffects::SpecialMoveScreenEffect() {
    auto& star = stars_.add(stage().add<Image>(effectPicture("star"), metrics().screenSize()));
    star.at(metrics().centre()).scaled(3).withAlpha(0.5).setBlend(Blend::Add);
    playInTurn(star, {{.scale = 1.5, .alpha = 0.3, .time = 200},
                      {.scale = 2.5, .alpha = 0.4, .time = 200},
                      {.scale = 1, .alpha = 0.25, .time = 150},
                      {.scale = 3, .alpha = 0.4, .time = 150},
                      {.scale = 1, .alpha = 0.25, .time = 50},
                      {.scale = 3, .alpha = 0.4, .time = 50},
                      {.scale = 0.5, .alpha = 0.2, .time = 30},
                      {.scale = 3, .alpha = 0.01, .time = 1000, .easing = Ease::OutQuint}});
    star.after(kStarMs, [&star] { star.clean(); });
}

void FightEffects::CreateBrokenScreenEffect(Group& layer) {
    if (brokenScreen_)
        return;
    brokenScreen_ = layer.add<Image>(effectPicture("broken-glass")).at(metrics().centre());
    playAndRemove(*brokenScreen_, {{.alpha = 0, .time = 1000, .delay = 2000}});
}

}  // namespace vl::fight
