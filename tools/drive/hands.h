#pragma once

#include <QStringList>

#include <stdexcept>

#include "engine/display/group.h"
#include "engine/display/stage.h"

namespace vl {

/// A step that could not be done. In a test it fails the test.
struct DriveError : std::runtime_error {
    explicit DriveError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Does to the current stage what a user does, through the real hit test and on the virtual clock.
///
/// A `name` is a text or a picture's file name. An equal one is preferred to one that merely contains it, and
/// the topmost to the others.
class Hands {
public:
    virtual ~Hands() = default;

    /// Runs frames. Before each of them the requests under way are answered.
    void wait(double ms);

    /// Runs frames until the condition holds, and throws when it does not within the time.
    void waitUntil(const std::function<bool()>& condition, double longestMs = 10000);
    void waitFor(const QString& name, double longestMs = 10000);

    /// Scrolls the node into view first.
    void tap(const QString& name);
    void tap(Node& node);
    void tap(QPointF point);

    /// The finger rests before it lifts, so that nothing is thrown.
    void drag(QPointF from, QPointF to);

    /// One phase of a touch, and a frame.
    void touch(Phase phase, QPointF point);
    void wheel(QPointF point, double distance);

    /// Into the editor that has the keyboard.
    void type(const QString& text);
    void eraseText();
    void enter();
    void back();

    /// Every text and picture name in sight, from the bottom of the stage to its top.
    QStringList texts() const;
    bool sees(const QString& name) const { return lookFor(name) != nullptr; }

    /// Throws unless the name is in sight.
    Node& see(const QString& name) const;

    /// Scrolls until the named node is in view, paging through lists whose rows are built on demand.
    Node& reveal(const QString& name);

    /// Every node of that type on the stage, visible or not.
    template <class T>
    std::vector<T*> all(const Group& group = stage().root()) const {
        std::vector<T*> found;
        for (Node* child : group.children()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
            if (const auto* inner = dynamic_cast<const Group*>(child))
                std::ranges::copy(all<T>(*inner), std::back_inserter(found));
        }
        return found;
    }

    /// The topmost node of that type; throws when there is none.
    template <class T>
    T& find() const {
        const std::vector<T*> found = all<T>();
        if (found.empty())
            fail(QString("nothing matches ") + Q_FUNC_INFO);
        return *found.back();
    }

    Picture picture() const;
    void shot(const QString& path) const;

    /// Throws a `DriveError` that also tells what was on screen.
    [[noreturn]] void fail(const QString& reason) const;

protected:
    /// The paths of the requests whose answers are not to be waited for.
    virtual QStringList heldBack() const { return {}; }
    virtual void beforeFrame() {}

private:
    void frame();
    void answerRequests();
    Node* lookFor(const QString& name) const;
    void pressKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

    QStringList stalled_;
};

}  // namespace vl
