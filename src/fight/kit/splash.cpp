/*
 * Passes a splash scene its settings through the scene parameters and runs the scenes that use
 * them. `setParams` packs a `SplashParams` under one key, and `paramsIn` unpacks it when the scene
 * is shown. The plain splash goes on immediately; the animated one builds its pictures in
 * `create`, then spreads, gathers and leaves on timers. Both end in `goOn`, which either opens a
 * named scene or removes scenes and makes a call.
 */
#include "fight/kit/splash.h"

#include "core/metrics.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

// Qt needs this outside any namespace and ahead of the first `fromValue` or `value` with the type.
Q_DECLARE_METATYPE(vl::fight::SplashParams)

namespace vl::fight {
namespace {

constexpr char kParamsKey[] = "splash";
constexpr QSizeF kPictureSize{320, 130};
constexpr double kFaint = 0.01;

// Without an entry under the key, Qt hands back a default `SplashParams`: the word apps, in
// portrait.
SplashParams paramsIn(const QVariantMap& params) {
    return params[kParamsKey].value<SplashParams>();
}

/// `removeScenes` runs only before a call: a named scene takes over by itself.
void goOn(const SplashParams& params, const Callback& removeScenes) {
    if (const auto* name = std::get_if<QString>(&params.nextScene))
        return stage().scenes().gotoScene(*name);
    // The removal comes first, so that it cannot take away what the callback puts on the screen.
    removeScenes();
    call(std::get<Callback>(params.nextScene));
}

}  // namespace

Scenes::Change setParams(const SplashParams& params) {
    return {.params = {{kParamsKey, QVariant::fromValue(params)}}};
}

void NRV_Splash::show(const QVariantMap& params) {
    // The unpacked copy lives until `goOn` returns, so its callback can still be called after
    // `clean()`.
    goOn(paramsIn(params), [this] { clean(); });
}

void NRV_Splash_Legacy::create(const QVariantMap&) {
    // A square as long as the longer side of the screen covers it in portrait and in landscape.
    const double side = std::max(metrics().ScreenWidth, metrics().ScreenHeight);
    add<Rect>(side, side, kWhite).at(metrics().centre());
    const auto addPicture = [this](const QString& name, double alpha) -> Node* {
        const QString file = "app_source_folder/ZIV/NRV_Modules/imgs2/NRV_Splash_" + name + ".png";
        return &add<Image>(file, kPictureSize).at(metrics().centre()).withAlpha(alpha);
    };
    logo_ = addPicture("nrv", 1);
    // The order must match `SplashParams::Word`, because `gather` uses the chosen word as an index
    // here.
    words_ = {addPicture("apps", kFaint), addPicture("build", kFaint), addPicture("games", kFaint)};
}

void NRV_Splash_Legacy::show(const QVariantMap& params) {
    // The settings are kept because the timers below fire after this call has ended.
    params_ = paramsIn(params);
    after(2000, [this] { spread(); });
    after(3500, [this] { gather(); });
    after(5000, [this] { leave(); });
}

void NRV_Splash_Legacy::spread() {
    animate(*logo_, {.alpha = kFaint, .easing = Ease::OutExpo});
    // Steps from the middle for apps, build and games: in portrait the words land at 0, -260 and
    // 260 from the centre, in landscape at 0, -320 and 320.
    constexpr std::array kSteps{0, -1, 1};
    for (size_t i = 0; i < words_.size(); ++i) {
        const QPointF place = placeFor(kSteps[i], 0.98);
        animate(*words_[i], {.x = place.x(), .y = place.y(), .alpha = 1, .easing = Ease::InOutBack});
    }
}

void NRV_Splash_Legacy::gather() {
    Node* chosen = words_[size_t(params_.splashType)];
    // All three words end on the same spot, so the chosen one has to be in front.
    chosen->toFront();
    const QPointF meeting = placeFor(0, 0.98);
    const QPointF centre = placeFor(0, 1);
    for (Node* word : words_) {
        const double alpha = word == chosen ? 1 : kFaint;
        animate(*word, {.x = meeting.x(), .y = meeting.y(), .alpha = alpha, .easing = Ease::InOutBack});
        // The second move starts at 3500 + 500 = 4000 and ends at 4400, before `leave` at 5000. It
        // sets no alpha, as the first move has taken care of that.
        animate(*word,
                {.x = centre.x(), .y = centre.y(), .time = 400, .delay = 500, .easing = Ease::InOutBack});
    }
}

void NRV_Splash_Legacy::leave() {
    goOn(params_, [] { stage().scenes().clear(); });
}

// `along` counts words from the middle of the column or row; `across` is 1 on the content's centre line.
QPointF NRV_Splash_Legacy::placeFor(double along, double across) const {
    const QPointF centre = metrics().centre();
    if (params_.orientation == SplashParams::Orientation::landscape)
        return {centre.x() + along * kPictureSize.width(), across * centre.y()};
    // With a centre at x = 160, an `across` of 0.98 gives 156.8, slightly off the centre line. One
    // step is two picture heights here, but one picture width in landscape.
    return {across * centre.x(), centre.y() + along * 2 * kPictureSize.height()};
}

void NRV_Splash_legacyScreen::show(const QVariantMap&) {
    add<Rect>(960, 640, kBlack).at(metrics().centre());
}

}  // namespace vl::fight
