/*
 * Leads from one scene to the next: gotoScene fades the old one out, then enter hides it, makes
 * the new one if needed, fades it in and calls show. A new change first cancels the one under way
 * and its touch cover.
 */
#include "engine/display/scenes.h"

#include "engine/base/log.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace vl {

void Scenes::gotoScene(const QString& name, Change change) {
    if (!has(name))
        return logError("There is no scene named " + name);
    cancelAll();
    cover_.clean();
    if (change.fadeMs <= 0)
        return enter(name, change);

    const QRectF area = stage().visibleArea();
    cover_ = stage().add<Rect>(area.size(), kClear).at(area.center());
    cover_->swallowTouches();
    if (Scene* old = current())
        animate(*old, {.alpha = 0, .time = change.fadeMs});
    // A timer rather than the fade's completion: the old scene may remove itself meanwhile.
    after(change.fadeMs, [=, this] { enter(name, change); });
}

void Scenes::enter(const QString& name, const Change& change) {
    if (Scene* old = current()) {
        old->setVisible(false);
        old->hide();
    }
    currentName_ = name;
    const bool isNew = !current();
    // A removed scene leaves an empty Weak behind, so it is built again here and `create` runs
    // anew.
    if (isNew)
        scenes_[name] = factories_.at(name)();
    const Weak<Scene> scene = current();
    scene->setVisible(true);
    scene->setAlpha(change.fadeMs > 0 ? 0 : 1);
    if (isNew)
        scene->create(change.params);
    // `create` may itself have gone to another scene, and that change must win.
    if (currentName_ != name)
        return;

    const auto arrive = [this, scene, params = change.params] {
        cover_.clean();
        // The scene may have been removed during the fade.
        if (scene)
            scene->show(params);
    };
    if (change.fadeMs <= 0 || !scene)
        return arrive();
    animate(*scene, {.alpha = 1, .time = change.fadeMs});
    after(change.fadeMs, arrive);
}

void Scenes::removeScene(const QString& name) {
    if (const auto found = scenes_.find(name); found != scenes_.end())
        found->second.clean();
}

void Scenes::removeHidden() {
    // Iterates over a copy, since cleaning a scene may run callbacks that alter scenes_.
    for (const auto& [name, scene] : std::map(scenes_)) {
        if (name != currentName_)
            scene.clean();
    }
}

void Scenes::clear() {
    cancelAll();
    cover_.clean();
    layer_.clear();
    currentName_.clear();
}

Scene* Scenes::current() const {
    const auto found = scenes_.find(currentName_);
    return found == scenes_.end() ? nullptr : found->second.get();
}

}  // namespace vl
