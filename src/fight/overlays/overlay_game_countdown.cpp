#include "fight/overlays/overlay_game_countdown.h"

#include "core/metrics.h"
#include "core/text_fitting.h"
#include "core/texts.h"
#include "engine/display/text.h"
#include "fight/kit/globals.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"
#include "fight/kit/utils.h"
#include "kit/base/screen_cover.h"

namespace vl::fight {
namespace {

constexpr double kNameRestX = 50;
constexpr double kNameOvershoot = 20;
constexpr double kNameY = 120;
constexpr double kNameSize = 50;
/// A long name shrinks to this size, and below it loses its end.
constexpr double kSmallestNameSize = 30;
constexpr double kNameMargin = 20;
constexpr double kTitleAtMs = 2600;
constexpr int kShakeSteps = 19;

/// The name at the largest size, down to the smallest, that keeps it on the screen where it rests, and cut
/// short with "..." when even that does not.
auto& addName(Group& versus, const QString& name) {
    const TextStyle full{metrics().FONT_TITLE, kNameSize};
    const double room = metrics().ScreenWidth - 2 * (kNameRestX + kNameMargin);
    const double size =
        std::max(largestFittingSize(name, full, {.width = room}).value_or(0), kSmallestNameSize);
    const TextStyle style = full.sized(size);
    QString shown = name;
    for (qsizetype kept = characterCount(name) - 1; kept > 0 && get_text_width(shown, style) > room; --kept)
        shown = firstCharacters(name, kept).trimmed() + "...";
    return versus.add<Text>(shown, style);
}

}  // namespace

overlay_game_countdown::overlay_game_countdown(Options options)
    : onFinishAnimation_(std::move(options.onFinishAnimation)) {
    setVisible(false);
    add<QV_ScreenCover>();

    auto& versus = add<Group>().at(metrics().centre()).shifted(0, 20);
    slideIn(versus, options.player[0], -1, 1000);
    slideIn(versus, options.player[1], 1, 1400);
    animate(versus.add<Image>(gamePicture("Fx_versus")).withAlpha(0),
            {.alpha = 1, .time = 400, .delay = 1200});

    title_ =
        &add<Image>(gamePicture("txt_fight"), QSizeF(640, 277)).at(metrics().centre()).scaled(0.5).hidden();
    after(kTitleAtMs, [this, &versus] {
        versus.clean();
        popTitle();
    });
}

void overlay_game_countdown::Update() {
    if (shakesLeft_ == 0 || hasEnded())
        return;
    title_->setPosition(metrics().centre() + scatter(2, 4));
    if (--shakesLeft_ > 0)
        return;
    title_->setVisible(false);
    call(onFinishAnimation_);
}

// `side` is -1 for the name that rests above and to the left, 1 for the other. Each comes from the far edge.
void overlay_game_countdown::slideIn(Group& versus, const QString& name, double side, double delay) {
    auto& text = addName(versus, name);
    text.at(-side * (metrics().ScreenWidth / 2 + text.width() + 20), side * kNameY);
    playInTurn(text, {{.x = side * (kNameRestX + kNameOvershoot), .time = 400, .delay = delay},
                      {.x = side * kNameRestX, .time = 300}});
}

void overlay_game_countdown::popTitle() {
    title_->setVisible(true);
    NG().audio.loadPlaySFX(LOAD_BEGIN_FIGHT_RANDOM());
    animate(*title_, {.scale = 1, .time = 100, .onComplete = [this] { shakesLeft_ = kShakeSteps; }});
}

}  // namespace vl::fight
