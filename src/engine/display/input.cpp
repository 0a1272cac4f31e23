/*
 * Finds the nodes under a point and offers them touches, taps and wheel turns, and passes keys to
 * signals and editing events to one editor. `touch` records a touch from its beginning to its end,
 * `deliver` gives each phase to the focus or to the hits in order, and a release near the start
 * becomes a tap. Handlers may call back into this class, so the touch and the keyboard focus are
 * updated before they run.
 */
#include "engine/display/input.h"

#include <QLineF>
#include <QTransform>

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/widgets/editor.h"

namespace vl {
namespace {

constexpr double kUnseenAlpha = 0.02;

bool isUnseen(const Node& node) {
    const auto* shape = dynamic_cast<const Shape*>(&node);
    const Color* color = shape ? std::get_if<Color>(&shape->fill()) : nullptr;
    // The node's alpha and that of a plain colour multiply: 0.5 with 0.03 gives 0.015, which is
    // unseen. Groups pass as unseen, since the children that were hit are listed themselves.
    return !node.isVisible() || node.alpha() * (color ? color->a : 1) < kUnseenAlpha ||
           dynamic_cast<const Group*>(&node);
}

/// The editor among the hits, if all that lies above it is covers that nobody sees.
Node* editorInSight(const std::vector<Node*>& hits) {
    const auto first = std::ranges::find_if_not(hits, [](const Node* node) { return isUnseen(*node); });
    return first == hits.end() ? nullptr : dynamic_cast<Editor*>(*first);
}

}  // namespace

void Input::touch(Phase phase, QPointF position) {
    if (phase == Phase::Began) {
        cancelTouch();
        focus_ = nullptr;
        isTap_ = true;
    } else if (!touch_) {
        // After a cancel, the remaining phases of the same touch have nothing to continue.
        return;
    }
    const Touch touch{phase, position, touch_ ? touch_->start : position};
    touch_ = touch.isOver() ? std::nullopt : std::optional(touch);
    // Being a tap is lost for good, even if the finger returns. An offset of (6, 8) is exactly 10
    // long and still counts.
    isTap_ = isTap_ && QLineF(touch.start, position).length() <= kTapSlop;

    // The tap is for what lay under the finger, not for what the release uncovers or opens.
    std::vector<Node*> tapped;
    if (phase == Phase::Ended && isTap_ && !dynamic_cast<Editor*>(focus()))
        tapped = nodesAt(position);
    // A pressed node may have shrunk away from under the finger; the tap is still its own.
    if (!tapped.empty() && focus_ && focus_->listensToTaps() && std::ranges::count(tapped, focus()) == 0)
        tapped = {focus()};
    deliver(touch);
    if (touch.isOver())
        focus_ = nullptr;
    for (Node* node : tapped) {
        // A node that the release has ended still uses up the tap, which would otherwise fall
        // through to what lay beneath it.
        if (node->hasEnded() || node->offerTap())
            break;
    }
}

void Input::deliver(const Touch& touch) {
    // The focus gets the phase wherever the finger is, and its answer is ignored: nobody else is
    // asked.
    if (focus_) {
        focus_->offerTouch(touch);
        return;
    }
    const std::vector<Node*> hits = nodesAt(touch.position);
    if (Node* editor = editorInSight(hits); editor && editor->offerTouch(touch))
        return;
    for (Node* node : hits) {
        if (!node->hasEnded() && node->offerTouch(touch))
            return;
    }
}

void Input::cancelTouch() {
    if (touch_)
        touch(Phase::Cancelled, touch_->position);
}

void Input::releaseFocus(const Node& node) {
    if (focus() == &node)
        focus_ = nullptr;
}

void Input::wheel(QPointF position, QPointF distance) {
    const std::vector<Node*> hits = nodesAt(position);
    const auto top = std::ranges::find_if(hits, &Node::listensToTouches);
    // Only the topmost listener and its ancestors may scroll, so a listening node shields what
    // lies beneath it in other branches.
    for (Node* node = top == hits.end() ? nullptr : *top; node; node = node->parent()) {
        if (node->scrollByWheel(distance))
            return;
    }
}

void Input::pressKey(const QString& name) {
    for (const bool isDown : {true, false}) {
        Key event{name, isDown};
        systemKey.dispatchUntil([&] { return event.handled; }, event);
        key.dispatchUntil([&] { return event.handled; }, event);
    }
}

void Input::setKeyboardFocus(Editor* editor) {
    Editor* previous = keyboardFocus();
    if (previous == editor)
        return;
    keyboardFocus_ = editor;
    if (previous)
        previous->focusChanged(false);
    // The previous editor's callback may have moved the keyboard again, and then this editor must
    // not report a beginning.
    if (editor && editor == keyboardFocus())
        editor->focusChanged(true);
}

Editor* Input::keyboardFocus() const {
    return static_cast<Editor*>(keyboardFocus_.get());
}

void Input::edit(QEvent& event) {
    if (Editor* editor = keyboardFocus())
        editor->receive(event);
}

std::vector<Node*> Input::nodesAt(QPointF position) const {
    std::vector<Node*> hits;
    collect(root_, position, hits);
    return hits;
}

bool Input::collect(Node& node, QPointF pointInParent, std::vector<Node*>& hits) {
    if ((!node.isVisible() || node.alpha() == 0) && !node.hitTestable_)
        return false;
    bool invertible = false;
    const QPointF point = node.toParent().inverted(&invertible).map(pointInParent);
    // A node scaled to zero has no inverse and cannot be hit. Failing the bounds rules out the
    // whole subtree, so a child is not hit where it sticks out of its container.
    if (!invertible || !node.localBounds().contains(point))
        return false;

    bool isHit = true;
    if (auto* group = dynamic_cast<Group*>(&node)) {
        isHit = false;
        // Each child is asked, even after a hit: with B above A under the point, the list becomes
        // B, A and then their group.
        for (int i = group->childCount() - 1; i >= 0; --i)
            isHit |= collect(group->child(i), point, hits);
    }
    if (isHit)
        hits.push_back(&node);
    return isHit;
}

}  // namespace vl
