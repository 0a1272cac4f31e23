/*
 * Owns the display tree and paints it, to the screen or into a picture. Both ways share one
 * private `paint`, which maps an area in content units onto the whole device. A new screen or a
 * change in the tree asks for a paint, and painting the screen answers that.
 */
#include "engine/display/stage.h"

#include "engine/base/loop.h"
#include "engine/display/bitmap.h"
#include "engine/display/canvas.h"
#include "engine/display/scenes.h"
#include "engine/display/text_layout.h"

namespace vl {

// The caches are made before the tree and, as members go in reverse order, outlive its nodes.
Stage::Stage(Screen screen)
    : screen_(screen),
      pictures_(std::make_unique<PictureCache>()),
      typesetter_(std::make_unique<Typesetter>()),
      root_(std::make_unique<Group>()),
      scenes_(std::make_unique<Scenes>(root_->add<Group>())),
      top_(root_->add<Group>()),
      systemLayer_(root_->add<Group>()),
      input_(*root_) {}

Stage::~Stage() {
    root_->clean();
    loop().freeNow();
}

void Stage::clear() {
    top_.clear();
    scenes_->clear();
    top_.clear();  // A scene's farewell may have put something up.
    loop().freeNow();
}

void Stage::setScreen(Screen screen) {
    if (std::exchange(screen_, screen) == screen)
        return;
    needsPaint_ = true;
    resized.dispatch();
}

QRectF Stage::visibleArea() const {
    // The content's centre stays the screen's centre: a height of 1385 runs from -212.5 to 1172.5,
    // around the content's 0 to 960.
    return centred(screen_.size).translated(kContentSize.width() / 2, kContentSize.height() / 2);
}

void Stage::paint(QPainter& painter) {
    const QRectF area = visibleArea();
    // The area shrinks by half a unit, so that a background which falls short by a fraction still
    // counts as covering and spares the black fill.
    if (!root_->isOpaqueOver(area.adjusted(0.5, 0.5, -0.5, -0.5)))
        painter.fillRect(painter.window(), Qt::black);
    paint(painter, *root_, area);
    needsPaint_ = false;
}

void Stage::paint(QPainter& painter, const Node& node, const QRectF& area) const {
    const QSizeF device(painter.device()->width(), painter.device()->height());
    QTransform transform =
        QTransform::fromScale(device.width() / area.width(), device.height() / area.height());
    transform.translate(-area.x(), -area.y());
    Canvas canvas{painter, transform, QRectF({}, device)};
    painter.save();
    node.draw(canvas);
    painter.restore();
}

Picture Stage::capture(const Node& node, Color background, std::optional<QRectF> area) const {
    const QRectF box = area.value_or(node.localBounds());
    // A small window must not make for a small share picture.
    QImage image((box.size() * std::max(screen_.pixelScale, 1.0)).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(toQColor(background));
    QPainter painter(&image);
    paint(painter, node, box);
    painter.end();
    return Picture(std::make_shared<Bitmap>("capture", image, box.size()));
}

}  // namespace vl
