/*
 * Runs two indicators, each driven by a task it keeps. One turns an image at a rate read from the
 * loop's clock; the other redraws a ring while its stored fraction moves to a new value. Starting
 * either motion again cancels the one before.
 */
#include "engine/widgets/indicators.h"

#include "engine/base/loop.h"
#include "engine/display/canvas.h"

namespace vl {
namespace {

// Twelve degrees for each kFrameMs, so a full turn takes 30 of them however often frames come.
constexpr double kDegreesPerMs = 12 / kFrameMs;
constexpr int kFullCircle =
    360 * 16;  // Qt's arcs are in sixteenths of a degree, anticlockwise from the right.

}  // namespace

Spinner::Spinner(double side, Color color) : Image("app_source_folder/images/spinner.png", side) {
    setTint(color);
    start();
}

void Spinner::start() {
    stop();
    turning_ = onFrame([this] { setRotation(std::fmod(loop().elapsedMs() * kDegreesPerMs, 360)); });
}

// The fill starts from the fraction on show, so a call in mid-motion goes on without a jump.
void ProgressRing::goTo(double progress, double ms, Callback onComplete) {
    const auto show = [this, from = options_.progress, to = std::clamp(progress, 0.0, 1.0)](double share) {
        options_.progress = std::lerp(from, to, share);
        lookChanged();
    };
    filling_.cancel();
    if (ms > 0) {
        filling_ = animate({.time = ms, .onStep = show, .onComplete = std::move(onComplete)});
        return;
    }
    show(1);
    call(onComplete);
}

void ProgressRing::draw(Canvas& canvas) const {
    const double inset = options_.thickness / 2;
    const QRectF circle = localBounds().adjusted(inset, inset, -inset, -inset);
    QPainter& painter = canvas.begin(Edges::Smooth);
    painter.setPen(QPen(toQColor(options_.trackColor), options_.thickness));
    painter.drawEllipse(circle);
    if (options_.progress <= 0)
        return;
    painter.setPen(QPen(toQColor(options_.color), options_.thickness, Qt::SolidLine, Qt::RoundCap));
    // The arc starts a quarter turn up from the right, and its negative span runs clockwise: 0.25
    // gives -1440, or 90 degrees.
    painter.drawArc(circle, kFullCircle / 4, -qRound(std::min(options_.progress, 1.0) * kFullCircle));
}

}  // namespace vl
