/*
 * Turns the steps of a script or a test into input for the current stage, and lets the app react
 * to it. Nodes are looked up by their descriptions among those in sight, and touches and keys
 * enter through the stage's input. Most actions end in frame(), which calls the subclass's hook,
 * takes in the answers to requests and then advances the loop. Waiting for an answer takes real
 * time but does not advance the loop, so a slow server does not shift the app's timing. A step
 * that cannot be done ends in fail().
 */
#include "drive/hands.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTimer>

#include "drive/sight.h"
#include "engine/base/loop.h"
#include "engine/widgets/editor.h"
#include "engine/widgets/table_view.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr int kConnectionsPerHost = 6;  // Qt's limit: further requests queue behind these.
constexpr int kPatienceMs = 60000;      // Real time, for a server that is not ours and never answers.
constexpr int kPollMs = 20;
constexpr int kDragSteps = 12;
constexpr int kRestingFrames = 6;
constexpr double kRevealMargin = 220;  // Headers and footers lie over the ends of some lists.

// The slash makes a bare file name equal to a whole path: "Chevron.png" matches
// "icons/Chevron.png" but not "BigChevron.png".
bool matchesExactly(const QString& description, const QString& name) {
    return description.trimmed() == name.trimmed() || description.endsWith('/' + name);
}

void scrollIntoView(const Node& node) {
    // Works from the innermost list outwards and reads the node's bounds anew each time, because
    // every reveal may have moved it.
    for (auto* list = node.enclosing<ScrollView>(); list; list = list->enclosing<ScrollView>()) {
        const QRectF box = node.contentBounds();
        // In a list 300 high a node of 100 gets a margin of 100, which centres it; in one of 600
        // the 250 is cut to 220. A node taller than its list gets 0 instead of a negative margin.
        const double margin = std::clamp((list->height() - box.height()) / 2, 0.0, kRevealMargin);
        list->reveal(list->axis() == Axis::Vertical ? box.adjusted(0, -margin, 0, margin) : box);
    }
}

}  // namespace

void Hands::frame() {
    beforeFrame();
    // Comes before the advance, so that the frame already works with the answers.
    answerRequests();
    loop().advance();
}

void Hands::answerRequests() {
    const auto awaited = [this] {
        QStringList held = heldBack();
        QStringList open;
        int blocked = 0;
        for (const QString& address : device().http().pending()) {
            // Each held path excuses one request only: with one hold and two requests for the same
            // path, the second is still waited for.
            if (held.removeOne(QUrl(address).path()))
                ++blocked;
            else if (!stalled_.contains(address))
                open << address;
        }
        // Once the held requests fill the connections, the others cannot start, and waiting for
        // them would not end.
        return blocked >= kConnectionsPerHost ? QStringList() : open;
    };

    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() undone here, so these deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (awaited().isEmpty())
        return;
    QTimer waker;
    // WaitForMoreEvents sleeps until something happens. The timer wakes it, so that the deadline
    // is looked at even while no server sends anything.
    waker.start(kPollMs);
    for (const QDeadlineTimer patience(kPatienceMs); !awaited().isEmpty();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Giving up on an address makes awaited() leave it out, which ends this loop. It stays in
        // the list, so later frames do not wait for it either.
        if (patience.hasExpired())
            stalled_ << awaited();
    }
}

void Hands::wait(double ms) {
    const double end = loop().elapsedMs() + ms;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    while (loop().elapsedMs() < end - kTimeToleranceMs)
        frame();
    // Takes in the answers to requests that the last frame made, before the caller looks at the
    // stage.
    answerRequests();
}

void Hands::waitUntil(const std::function<bool()>& condition, double longestMs) {
    const double end = loop().elapsedMs() + longestMs;
    // Tested before the first frame, so a condition that already holds takes no time.
    while (!condition()) {
        if (loop().elapsedMs() >= end)
            fail(QString("still waiting after %1 ms").arg(longestMs));
        frame();
    }
}

void Hands::waitFor(const QString& name, double longestMs) {
    const double end = loop().elapsedMs() + longestMs;
    // The condition also turns true when time is up, so that see() does the failing and names what
    // was missing.
    waitUntil([&] { return sees(name) || loop().elapsedMs() >= end; }, qInf());
    see(name);
}

void Hands::tap(const QString& name) {
    tap(reveal(name));
}

void Hands::tap(Node& node) {
    scrollIntoView(node);
    // Aims at the middle of the part that shows: a node from 600 to 700 on a screen ending at 640
    // is tapped at 620.
    tap((node.contentBounds() & stage().visibleArea()).center());
}

void Hands::tap(QPointF point) {
    touch(Phase::Began, point);
    touch(Phase::Ended, point);
}

void Hands::drag(QPointF from, QPointF to) {
    touch(Phase::Began, from);
    // Each touch() runs a frame, so the way is spread over twelve of them, and the last lands on
    // the end point itself.
    for (int step = 1; step <= kDragSteps; ++step)
        touch(Phase::Moved, from + (to - from) * step / kDragSteps);
    wait(kRestingFrames * kFrameMs);
    touch(Phase::Ended, to);
}

void Hands::touch(Phase phase, QPointF point) {
    stage().input().touch(phase, point);
    frame();
}

void Hands::wheel(QPointF point, double distance) {
    stage().input().wheel(point, {0, distance});
    frame();
}

void Hands::type(const QString& text) {
    if (!stage().input().keyboardFocus())
        fail("no editor has the keyboard");
    // Goes by code points, so that an emoji made of two UTF-16 units arrives as one key press and
    // not as two halves.
    for (const char32_t character : text.toUcs4())
        pressKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    frame();
}

void Hands::eraseText() {
    pressKey(Qt::Key_A, {}, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    frame();
}

void Hands::enter() {
    pressKey(Qt::Key_Return, "\r");
    frame();
}

void Hands::back() {
    stage().input().pressKey("back");
    frame();
}

void Hands::pressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    stage().input().edit(event);
}

QStringList Hands::texts() const {
    QStringList names;
    for (const Node* node : nodesInSight())
        names << node->description();
    return names;
}

Node* Hands::lookFor(const QString& name) const {
    Node* exact = nullptr;
    Node* partial = nullptr;
    // The nodes come from the bottom to the top, so a later match replaces an earlier one and the
    // topmost remains. An exact match wins even when a partial one lies above it.
    for (Node* node : nodesInSight()) {
        const QString description = node->description();
        // A word must not be found in the folders of a picture's path.
        const bool isPicture = description.contains(".png") && !description.contains(' ');
        if (matchesExactly(description, name))
            exact = node;
        else if (description.contains(name) && (!isPicture || name.contains(".png")))
            partial = node;
    }
    return exact ? exact : partial;
}

Node& Hands::see(const QString& name) const {
    Node* node = lookFor(name);
    if (!node)
        fail('"' + name + "\" is not in sight");
    return *node;
}

Node& Hands::reveal(const QString& name) {
    if (const std::vector<TableView*> tables = all<TableView>(); !tables.empty() && !sees(name)) {
        TableView& table = *tables.back();
        // Starts at the top and goes down by half the table's height, so that neighbouring pages
        // overlap. The search ends at the largest offset, where see() below throws if the name
        // never came up.
        table.scrollTo({});
        while (!sees(name) && table.offset() != table.largestOffset())
            table.scrollTo(table.offset() + QPointF(0, table.height() / 2));
    }
    scrollIntoView(see(name));
    // Looked up again, because scrolling may have replaced the node that was found first.
    return see(name);
}

Picture Hands::picture() const {
    return stage().captureScreen(stage().visibleArea());
}

void Hands::shot(const QString& path) const {
    const auto format = path.endsWith(".jpg") ? Picture::Format::Jpeg : Picture::Format::Png;
    if (!writeFileAtomically(path, picture().encode(format)))
        throw DriveError("could not write " + path);
}

void Hands::fail(const QString& reason) const {
    throw DriveError(reason + "\nOn screen:\n  " + texts().join("\n  "));
}

}  // namespace vl
