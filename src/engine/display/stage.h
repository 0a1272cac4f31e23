#pragma once

#include <QMarginsF>

#include "engine/base/current.h"
#include "engine/display/group.h"
#include "engine/display/input.h"

class QPainter;

namespace vl {

class PictureCache;
class Scenes;
class Typesetter;

/// The area that is visible on every screen; what a screen has to spare lies around it and is drawn on too.
inline constexpr QSizeF kContentSize{640, 960};

struct Screen {
    /// In content units, at least `kContentSize`.
    QSizeF size{640, 1385};
    QMarginsF safeInsets;
    /// Device pixels per content unit.
    double pixelScale = 1;

    bool operator==(const Screen&) const = default;
};

/// The display tree, from the bottom: the scenes, the app's free nodes, the device's own dialogs.
class Stage : public Current<Stage> {
public:
    explicit Stage(Screen screen);
    ~Stage();

    /// Makes a node on top of everything that the app shows.
    template <class T, class... Args>
    Placed<T>& add(Args&&... args) {
        return top_.add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    Placed<T>& add(typename T::Options&& options) {
        return top_.add<T>(std::move(options));
    }

    /// The group that `add` adds to.
    Group& top() const { return top_; }
    Group& systemLayer() const { return systemLayer_; }
    const Group& root() const { return *root_; }
    Scenes& scenes() const { return *scenes_; }
    Input& input() { return input_; }

    /// Cleans the scenes and all the app's nodes.
    void clear();

    const Screen& screen() const { return screen_; }
    void setScreen(Screen screen);
    QRectF visibleArea() const;
    QRectF safeArea() const { return visibleArea().marginsRemoved(screen_.safeInsets); }

    /// Whether anything visible has changed since the last `paint`.
    bool needsPaint() const { return needsPaint_; }

    /// Paints the visible area onto a device of the screen's size in pixels.
    void paint(QPainter& painter);

    /// A picture of a node in its own coordinates, with what lies off the screen; of `area` of it, if given.
    Picture capture(const Node& node, Color background = kClear,
                    std::optional<QRectF> area = std::nullopt) const;

    /// A picture of a part of the screen, in content coordinates.
    Picture captureScreen(const QRectF& area) const { return capture(*root_, kBlack, area); }

    Signal<> resized;

private:
    friend class Node;

    void treeChanged(const Node& top) { needsPaint_ |= &top == root_.get(); }
    void paint(QPainter& painter, const Node& node, const QRectF& area) const;

    Screen screen_;
    bool needsPaint_ = true;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Group> root_;
    std::unique_ptr<Scenes> scenes_;
    Group& top_;
    Group& systemLayer_;
    Input input_;
};

inline Stage& stage() {
    return Stage::current();
}

}  // namespace vl
