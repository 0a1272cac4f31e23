/*
 * Works the running app with random moves and checks at intervals that a user could still get back
 * to the main tabs. Most moves are taps, chosen by asking the stage which nodes listen and
 * favouring those tapped least, as counted in taps_. Others drag, type, restart the app or make
 * the sandbox misbehave. The way out is sought with the back key, the back arrow and further taps,
 * and a run fails through the driver when something blocks the user or no way is found.
 */
#include "drive/monkey.h"

#include <cxxabi.h>

#include "core/globals.h"
#include "drive/spoil.h"
#include "engine/base/loop.h"
#include "engine/widgets/editor.h"
#include "engine/widgets/scroll_view.h"
#include "kit/base/overlay.h"
#include "kit/base/screen_cover.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/plugins/push_service.h"
#include "screens/main/card_footer.h"

namespace vl {
namespace {

constexpr int kStepsBetweenChecks = 150;
constexpr int kStepsBetweenPaints = 40;
constexpr double kShareSpoiled = 0.06;
constexpr double kLongestUnrestMs = 20000;
// Boredom sets in with the tap after these, the fourth on the same control.
constexpr int kTapsUntilBored = 3;
constexpr char kBackArrow[] = "Chevron.png";
constexpr int kAttemptsToLeave = 400;
/// Leaves the user room to track others.
constexpr size_t kMostTracked = 3;

// The order matters: only the first kMostTracked of these are ever tracked by
// letSomethingHappen(), while typing and alerts draw on the whole list.
constexpr const char* kChannels[] = {"circuitsage", "maxmarvelo",   "retrorook",   "slowsundays",
                                     "nekonote",    "matbakhlayla", "ukeboyollie", "maskedmaestro",
                                     "quietkoala",  "blinkclips",   "djkoralis",   "vlogsbyvince"};

// Ordinary words stand beside ones that would upset careless handling of paths, patterns, formats,
// numbers or right-to-left text.
constexpr const char* kWords[] = {"a",    "music",     "@freecoinsnow", "@nobody",      "food",    "ねこ",
                                  "مطبخ", "UCnothing", "../../escape",  "%s%n%d",       "a@b.co",  "10",
                                  "0",    "-3.5",      "99999999999",   "file:///etc/", "WELCOME", " ",
                                  "(.*[", "🎉"};

constexpr const char* kPushes[] = {R"({"is_msg":true})",
                                   R"({"discount":0})",
                                   R"({"serverPush":1,"url":"file:///etc/passwd"})",
                                   R"({"specialMessage":[],"specialMessage_title":7})",
                                   R"({"promotionComplete":true})",
                                   "{}"};

// The entry "*" stands here twice to be drawn twice as often as a single endpoint.
constexpr const char* kEndpoints[] = {"*",
                                      "*",
                                      "get_info",
                                      "get_profile",
                                      "get_promotions",
                                      "account_page",
                                      "feed",
                                      "search_page",
                                      "picture",
                                      "edit_event",
                                      "edit_campaign",
                                      "get_collections",
                                      "create_promotion",
                                      "get_stats",
                                      "get_messages",
                                      "get_head2head",
                                      "get_campaigns",
                                      "create_person",
                                      "send_message"};

QString className(const std::type_index& type) {
    // The demangled name is allocated with malloc, so it must be released with free and not with
    // delete.
    const std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(type.name(), {}, {}, {}), free);
    // Keeps what follows the last "::", so "vl::Card" gives "Card" and "vl::Box<vl::Card>" gives
    // "Card" as well, once the bracket is removed.
    return QString(name.get()).section("::", -1).remove('>');
}

/// The first text or picture in the node.
QString labelOf(const Node& node) {
    QString label = node.description();
    const auto* group = dynamic_cast<const Group*>(&node);
    for (int index = 0; group && label.isEmpty() && index < group->childCount(); ++index)
        label = labelOf(group->child(index));
    // Without digits, "12 likes" and "13 likes" are one control, so a changing number does not
    // make it look new to tapsOn(). A child that shows only a number counts as unlabelled, and the
    // search goes on to the next.
    return label.removeIf([](QChar character) { return character.isDigit(); });
}

/// Gathers the nodes that listen, leaving out the branches that no touch can enter.
void gatherListeners(const Group& group, std::vector<Node*>& listeners) {
    for (Node* child : group.children()) {
        // Visibility is not asked of the listener itself; tapSomething() sorts out later what a
        // touch cannot reach.
        if (child->listensToTouches())
            listeners.push_back(child);
        if (const auto* inner = dynamic_cast<Group*>(child); inner && inner->isVisible())
            gatherListeners(*inner, listeners);
    }
}

Node* listenerAt(QPointF point) {
    const std::vector<Node*> hits = stage().input().nodesAt(point);
    const auto first = std::ranges::find_if(hits, &Node::listensToTouches);
    return first == hits.end() ? nullptr : *first;
}

// A node lies in itself, and a null node lies in nothing, which also ends the climb above the
// root.
bool liesIn(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || liesIn(node->parent(), ancestor));
}

/// What keeps the user from doing anything at all, or nothing.
QString obstacle() {
    if (device().dialogs().isBusy())
        return "the busy indicator stays";
    for (const Node* node : stage().top().children()) {
        if (dynamic_cast<const QV_ScreenCover*>(node))
            return "a screen cover stays";
    }
    return QVG().android_button_handler->isBlocked() ? "the back key stays blocked" : "";
}

bool isOnTheTabs(const Driver& driver) {
    // The footer may exist beneath other screens, so its presence proves nothing. What counts is
    // that a touch at its centre would reach it or something inside it.
    return std::ranges::any_of(driver.all<card_footer>(), [](const card_footer* footer) {
        return liesIn(listenerAt(footer->contentBounds().center()), *footer);
    });
}

}  // namespace

void Monkey::run(qint64 steps) {
    // Counts from 1, so that the last step is always followed by a check: 200 steps are checked
    // after 150 and after 200.
    for (qint64 done = 1; done <= steps; ++done) {
        step();
        // Two of the six waits are 0, so that the next move often meets the app in the middle of
        // what the last one set off.
        driver_.wait(random_.pick(std::array{0, 0, 100, 350, 350, 700}));
        // The picture itself is not used; taking it makes the stage paint whatever state it has
        // got into.
        if (done % kStepsBetweenPaints == 0)
            driver_.picture();
        if (done % kStepsBetweenChecks == 0 || done == steps)
            checkWayOut();
    }
}

void Monkey::step() {
    // With an editor in use, the other 40 % of steps go on to the ordinary moves, which may take
    // the keyboard away.
    if (stage().input().keyboardFocus() && random_.chance(0.6))
        return typeSomething();
    constexpr std::pair<double, void (Monkey::*)()> kMoves[] = {{0.12, &Monkey::dragSomewhere},
                                                                {0.02, &Monkey::turnTheWheel},
                                                                {0.03, &Monkey::goBack},
                                                                {0.04, &Monkey::troubleTheSandbox},
                                                                {0.02, &Monkey::letSomethingHappen},
                                                                {0.008, &Monkey::sleepAndWake},
                                                                {0.008, &Monkey::push},
                                                                {0.005, &Monkey::resize},
                                                                {0.002, &Monkey::restart}};
    // Each share is taken off the roll until it drops below zero: 0.13 less 0.12 leaves 0.01, and
    // less 0.02 falls below, so the wheel turns. The shares add up to 0.253, which leaves about
    // three steps in four to tapSomething().
    double roll = random_.unit();
    for (const auto& [share, move] : kMoves) {
        if ((roll -= share) < 0)
            return (this->*move)();
    }
    tapSomething();
}

QStringList Monkey::viewsTapped() const {
    std::map<QString, int> views;
    for (const auto& [control, taps] : taps_) {
        // tapsOn() makes an entry of 0 for every control that is merely ranked, and those were
        // never tapped.
        if (taps > 0)
            views[className(control.first)] += taps;
    }
    QStringList lines;
    for (const auto& [name, taps] : views)
        lines << name + ' ' + QString::number(taps);
    return lines;
}

int& Monkey::tapsOn(const Node& node) {
    // A control is known by the type of the overlay around it, or else of the view, or else of its
    // own, together with its label. Equal labels in views of one type thus share a count.
    const Node* view = dynamic_cast<const Overlay*>(&node) ? &node : node.enclosing<Overlay>();
    if (!view)
        view = node.enclosing<View>();
    // Creates the count at 0 when it is missing and returns a reference, so that the caller can
    // raise it in place.
    return taps_[{typeid(*(view ? view : &node)), labelOf(node)}];
}

/// Controls that were seldom tapped come first, which is what leads into the deeper screens.
void Monkey::tapSomething() {
    std::vector<Node*> listeners;
    gatherListeners(stage().root(), listeners);
    // Whatever listens at the middle of the screen shows which list is in front. Only that list's
    // hidden rows are worth scrolling to.
    const Node* front = listenerAt(stage().visibleArea().center());
    const Node* list =
        dynamic_cast<const ScrollView*>(front) || !front ? front : front->enclosing<ScrollView>();

    std::multimap<double, Node*> ranked;
    // An untapped control ranks between 0 and 1, one tapped nine times between 0 and 10. Worn
    // controls thus mostly come late but are never ruled out.
    for (Node* node : listeners)
        ranked.emplace(random_.unit() * (1 + tapsOn(*node)), node);
    for (const auto& [rank, node] : ranked) {
        const QRectF box = node->contentBounds() & stage().visibleArea();
        // Keeps to the middle part of the node, away from its edges, where a neighbour might take
        // the touch.
        const QPointF point = pointOf(box, {random_.real(0.2, 0.8), random_.real(0.2, 0.8)});
        // Rows scrolled out of sight have no visible box and would fail the hit test below, so
        // they are told apart first and tapped through the driver, which scrolls to them.
        const bool isScrolledAway = box.isEmpty() && list && liesIn(node, *list) && node->isVisible();
        // Skips a node that is off the screen, or covered so that the touch would go to another
        // one.
        if (!isScrolledAway && (box.isEmpty() || listenerAt(point) != node))
            continue;
        // The count goes up even if boredom then leads back instead of tapping.
        if (++tapsOn(*node) > kTapsUntilBored && random_.chance(0.3))
            return goBack();
        return isScrolledAway ? driver_.tap(*node) : driver_.tap(point);
    }
    driver_.tap(anyPoint());
}

void Monkey::turnTheWheel() {
    driver_.wheel(anyPoint(), random_.real(-500, 1200));
}

void Monkey::goBack() {
    driver_.back();
}

void Monkey::dragSomewhere() {
    const QPointF from = anyPoint();
    const double distance = random_.real(-700, 400);
    const QPointF way = random_.chance(0.75) ? QPointF(0, distance) : QPointF(distance, 0);
    driver_.touch(Phase::Began, from);
    // Uneven steps, a short one first, so that the drag starts slowly and gathers speed.
    for (const double share : {0.05, 0.3, 1.0})
        driver_.touch(Phase::Moved, from + way * share);
    // Presses the back key while the finger is still down, which may remove the very view being
    // dragged.
    if (random_.chance(0.05))
        driver_.back();
    driver_.touch(random_.chance(0.05) ? Phase::Cancelled : Phase::Ended, from + way);
}

void Monkey::typeSomething() {
    if (random_.chance(0.7))
        driver_.eraseText();
    // Asked again, because erasing runs a frame in which the editor may lose the keyboard, and
    // type() would then fail the run.
    if (stage().input().keyboardFocus())
        driver_.type(random_.chance(0.4) ? QString('@') + random_.pick(kChannels) : random_.pick(kWords));
    if (random_.chance(0.7))
        driver_.enter();
}

void Monkey::sleepAndWake() {
    driver_.suspend();
    // The times away are in seconds and reach from a moment to 25 hours, so that the longest
    // always ends on a later calendar day.
    driver_.resume(random_.pick(std::array{1, 400, 4000, 90000}));
}

/// A window keeps the shape of its screen, and only the scale changes.
void Monkey::resize() {
    Screen screen = stage().screen();
    screen.pixelScale = random_.chance(0.1) ? 2 : random_.real(0.4, 1.2);
    stage().setScreen(screen);
}

void Monkey::restart() {
    if (random_.chance(0.5))
        return driver_.restart();
    // Spoils a copy, so that the running app's own record stays whole until it is killed.
    const SaveFile damaged(saveFile().json().clone());
    spoil(damaged.json(), kShareSpoiled, random_);
    QVG().save.saveGame(damaged);
    // An ordinary restart would save on exit and write over the damaged record.
    driver_.killAndRestart();
}

/// What takes days on a real backend: a history builds up, a campaign moves on, an alert fires.
void Monkey::letSomethingHappen() {
    if (!driver_.hasSandbox())
        return;
    Sandbox& backend = driver_.sandbox();
    // Only the chosen event runs, and the draws inside the others are not made.
    const Callback events[] = {
        [&] {
            backend.track(random_.pick(std::span(kChannels, kMostTracked)),
                          random_.pick(std::array{0, 3, 70}));
        },
        [&] {
            backend.setCoins(random_.pick(std::array{0, 2000, 50000}));
        },
        [&] { backend.postAsSupport(random_.pick(kWords)); },
        [&] { backend.fireAlert(random_.pick(kChannels), random_.pick(kWords)); },
        [&] { random_.chance(0.8) ? backend.advanceCampaign() : backend.rejectCampaign(); }};
    try {
        random_.pick(events)();
    } catch (const sandbox::Failure&) {
        // There is no campaign to move on.
    }
}

void Monkey::push() {
    localPush().deliver(
        {.message = "A push", .data = QJsonDocument::fromJson(random_.pick(kPushes)).object()});
}

void Monkey::troubleTheSandbox() {
    if (!driver_.hasSandbox())
        return;
    // The answers are spoiled later, when requests come in, so this has a generator of its own.
    // Only its seed is drawn from random_, whose sequence then does not depend on when or how
    // often a fault strikes.
    const auto spoiling = [random = Random(random_.between(0, INT_MAX))](const Json& data) mutable {
        spoil(data, kShareSpoiled, random);
    };
    // The whole list is built before one is picked, so each call makes the same draws whichever
    // fault it ends up with. Spoiled answers stand here twice to come up more often.
    const Fault faults[] = {Fault::delay(random_.between(100, 6000)),
                            Fault::delay(random_.between(100, 900)),
                            Fault::error(random_.pick(std::array{404, 406, 500}), "Not now."),
                            Fault::drop(),
                            Fault::garble(),
                            Fault::edit(spoiling),
                            Fault::edit(spoiling)};
    driver_.sandbox().inject(random_.pick(kEndpoints), random_.pick(faults).times(random_.between(1, 3)));
}

void Monkey::checkWayOut() {
    if (driver_.hasSandbox()) {
        driver_.sandbox().release();
        driver_.sandbox().clearRequests();
    }
    // Attempts go round in fours: two back keys, then the back arrow if it is in sight, then a
    // random tap.
    for (int attempt = 0; attempt < kAttemptsToLeave; ++attempt) {
        const double end = loop().elapsedMs() + kLongestUnrestMs;
        // The condition carries its own time limit, so that waitUntil() does not fail by itself
        // and the message below can name the obstacle.
        driver_.waitUntil([&] { return obstacle().isEmpty() || loop().elapsedMs() > end; }, qInf());
        if (!obstacle().isEmpty())
            driver_.fail(obstacle());
        // Tested before anything is pressed, so a run that already stands on the tabs is left
        // where it is.
        if (isOnTheTabs(driver_))
            return;
        // Some pages and pop-ups leave the back key alone and want one of their buttons.
        if (attempt % 4 == 3)
            tapSomething();
        else if (attempt % 4 == 2 && driver_.sees(kBackArrow))
            driver_.tap(kBackArrow);
        else
            driver_.back();
        // Gives the screen time to change before the next attempt looks at it.
        driver_.wait(300);
    }
    // Lists the overlays, hidden ones included, since one that lingers without showing may be what
    // holds the user here.
    QStringList open;
    for (const Overlay* overlay : driver_.all<Overlay>())
        open << className(typeid(*overlay)) + (overlay->isShowing() ? "" : " (not showing)");
    driver_.fail("nothing leads away from this screen; its overlays: " + open.join(", "));
}

QPointF Monkey::anyPoint() {
    return pointOf(stage().visibleArea(), {random_.unit(), random_.unit()});
}

}  // namespace vl
