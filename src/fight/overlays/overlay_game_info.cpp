#include "fight/overlays/overlay_game_info.h"

#include "core/metrics.h"
#include "core/number_text.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"

namespace vl::fight {
namespace {

constexpr QSizeF kPanelSize{960, 170};
constexpr QSizeF kHealthBarSize{293, 39};
constexpr QSizeF kRageBarSize{197, 16};
constexpr double kHealthY = 43;
constexpr double kRageY = 71;
constexpr double kAvatarY = 78;
constexpr double kWeaponsY = 140;

constexpr double kLowHealth = 150;
constexpr Color kLowHealthTint{1, 0, 0};
constexpr double kHealthMsPerUnit = 5;
constexpr double kRageMs = 100;

/// -1 for the side on the left, 1 for that on the right.
double outward(int index) {
    return index == 1 ? -1 : 1;
}

/// The panel's picture is symmetric about x 1.
double mirrored(int index, double distance) {
    return 1 + outward(index) * distance;
}

}  // namespace

/// A bar that empties towards its side's avatar, by sliding its mask that way.
class overlay_game_info::Bar : public Group {
public:
    Bar(const QString& name, QSizeF size, int index)
        : outward_(outward(index)), image_(add<Image>(gamePicture("UI_" + name), size).scaled(-outward_, 1)) {
        setMask(gamePicture("mask_" + name), size);
    }

    void setTint(Color tint) { image_.setTint(tint); }

    /// How far the mask has to travel to show that share of the bar.
    double travelTo(double share) const { return std::abs(offsetFor(share) - maskOffset().x()); }

    void moveTo(double share, Change change, double time) {
        motion_.cancel();
        if (change == Change::AtOnce)
            setMaskOffset({offsetFor(share), 0});
        else
            motion_ = animate(*this, {.maskX = offsetFor(share), .time = time});
    }

private:
    double offsetFor(double share) const { return outward_ * (1 - share) * image_.width(); }

    double outward_;
    Image& image_;
    Task motion_;
};

/// The health as a number with a shadow, which shows for a moment after damage.
class overlay_game_info::HealthNumber : public Group {
public:
    explicit HealthNumber(QPointF anchor)
        : shadow_(add<Text>("", TextStyle{DEFAULT_FONT, 37, kBlack}).anchored(anchor).at(-2, 2)),
          text_(add<Text>("", shadow_.style().in(kWhite)).anchored(anchor)) {
        setVisible(false);
    }

    void flash(double health) {
        cancelAll();
        tell(health);
        setVisible(true);
        setAlpha(0);
        playInTurn(*this, {{.alpha = 1, .time = 200}, {.alpha = 0, .time = 2000, .delay = 1000}},
                   [this] { setVisible(false); });
    }

    /// A number still on show never contradicts the bar beside it: it changes, and fades on as before.
    void retell(double health) {
        if (isVisible())
            tell(health);
    }

private:
    void tell(double health) {
        text_.setText(numberText(std::floor(health)));
        shadow_.setText(text_.text());
    }

    Text& shadow_;
    Text& text_;
};

overlay_game_info::overlay_game_info(Options options)
    : onClose_(std::move(options.onClose)), weapons_(add<Group>().atY(kWeaponsY)) {
    add<Image>(gamePicture("UI_Bar"), kPanelSize).anchored(anchor::top);
    for (int index : {1, 2}) {
        side(index).health = &add<Bar>("HealthBar", kHealthBarSize, index).at(mirrored(index, 200), kHealthY);
        side(index).number =
            &add<HealthNumber>(index == 1 ? anchor::left : anchor::right).at(mirrored(index, 325), kHealthY);
        side(index).rage = &add<Bar>("RageBar", kRageBarSize, index).at(mirrored(index, 231), kRageY);
        SetMaxHealth(index, options.health[index - 1]);
        SetHealthBar(index, options.health[index - 1]);
        SetRageBar(index, RAGE.MIN);
    }
    spanWidth(metrics().ScreenWidth);
}

void overlay_game_info::spanWidth(double width) {
    setScale(width / kPanelSize.width());
}

void overlay_game_info::SetHealthBar(int index, double health, Change change, Number number) {
    // A round dealt twice can take a fighter below nothing, but the band never shows less than an empty bar.
    health = std::max(health, 0.0);
    Bar& bar = *side(index).health;
    const double share = health / side(index).maxHealth;
    bar.setTint(health <= kLowHealth ? kLowHealthTint : kWhite);
    bar.moveTo(share, change, bar.travelTo(share) * kHealthMsPerUnit);
    // A bar set without its number still corrects a number that an earlier change left on show, as when the
    // match is settled at once after the instant finish.
    if (number == Number::Shown)
        side(index).number->flash(health);
    else
        side(index).number->retell(health);
}

void overlay_game_info::SetRageBar(int index, double rage, Change change) {
    side(index).rage->moveTo(rage / RAGE.MAX, change, kRageMs);
}

void overlay_game_info::SetCharIcon(int index, Node& picture) {
    insert(picture);
    picture.setPosition({402 * outward(index), kAvatarY});
}

void overlay_game_info::ShowWeaponsGroup() {
    weapons_.cancelAll();
    weapons_.setVisible(true);
    weapons_.animate(weapons_, {.y = kWeaponsY, .time = 300});
}

void overlay_game_info::hide() {
    setVisible(false);
    call(onClose_);
}

}  // namespace vl::fight
