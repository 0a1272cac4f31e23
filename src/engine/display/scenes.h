#pragma once

#include <QVariantMap>

#include "engine/display/group.h"

namespace vl {

/// A whole screen of the app. It stays, hidden, after it was left, until it is removed; `onClean` is its end.
class Scene : public Group {
protected:
    friend class Scenes;

    virtual void create(const QVariantMap& /*params*/) {}
    /// The scene has come fully into view.
    virtual void show(const QVariantMap& /*params*/) {}
    virtual void hide() {}
};

/// Changes between the scenes, which lie at the bottom of the stage.
class Scenes : private Owner {
public:
    struct Change {
        /// The old scene fades out in this time, and then the new one in. Touches wait until it is over.
        double fadeMs = 0;
        QVariantMap params;
    };

    explicit Scenes(Group& layer) : layer_(layer) {}

    template <class T>
    void add(const QString& name) {
        factories_[name] = [this]() -> Scene& { return layer_.add<T>(); };
    }
    bool has(const QString& name) const { return factories_.contains(name); }

    void gotoScene(const QString& name, Change change);
    void gotoScene(const QString& name) { gotoScene(name, Change()); }

    void removeScene(const QString& name);
    void removeHidden();

    /// Removes every scene and gives up a change that is under way.
    void clear();

    const QString& currentName() const { return currentName_; }
    Scene* current() const;

private:
    void enter(const QString& name, const Change& change);

    Group& layer_;
    std::map<QString, std::function<Scene&()>> factories_;
    std::map<QString, Weak<Scene>> scenes_;
    QString currentName_;
    Weak<Node> cover_;
};

}  // namespace vl
