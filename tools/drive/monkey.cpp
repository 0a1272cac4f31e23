#include "drive/monkey.h"

#include "core/globals.h"
#include "engine/base/loop.h"
#include "engine/widgets/editor.h"
#include "kit/base/overlay.h"
#include "kit/base/screen_cover.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/plugins/push_service.h"

namespace vl {
namespace {

constexpr int kStepsBetweenChecks = 300;
constexpr int kStepsBetweenPaints = 25;
constexpr double kLongestUnrestMs = 20000;
constexpr int kAttemptsToLeave = 400;

constexpr const char* kWords[] = {"a",
                                  "music",
                                  "@circuitsage",
                                  "@maxmarvelo",
                                  "@maskedmaestro",
                                  "@quietkoala",
                                  "@freecoinsnow",
                                  "@nobody",
                                  "food",
                                  "ねこ",
                                  "مطبخ",
                                  "UCnothing",
                                  "../../escape",
                                  "%s%n%d",
                                  "a@b.co",
                                  "10",
                                  "0",
                                  "-3.5",
                                  "99999999999",
                                  "file:///etc/",
                                  "WELCOME",
                                  " ",
                                  "(.*[",
                                  "🎉"};

constexpr const char* kPushes[] = {R"({"is_msg":true})",
                                   R"({"discount":0})",
                                   R"({"serverPush":1,"url":"file:///etc/passwd"})",
                                   R"({"specialMessage":[],"specialMessage_title":7})",
                                   R"({"promotionComplete":true})",
                                   "{}"};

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
                                      "send_message"};

/// Gives some of a reply's members, at any depth, a value of another type, or none.
void spoil(const Json& value, Random& random) {
    const Json oddities[] = {Json(), "", "text", 0, -1, 1e300, false, Json::array({1}), Json::object()};
    for (const Json& item : value.items())
        spoil(item, random);
    for (const auto& [key, member] : value.members()) {
        if (random.chance(0.06))
            value.set(key, random.pick(oddities).clone());
        else
            spoil(member, random);
    }
}

/// Whether a touch at the point would reach the node before anything else that listens.
bool isReachable(const Node& node, QPointF point) {
    const std::vector<Node*> hits = stage().input().nodesAt(point);
    const auto first = std::ranges::find_if(hits, &Node::listensToTouches);
    return first != hits.end() && *first == &node;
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
    const std::vector<Node*> hits = stage().input().nodesAt(stage().visibleArea().center());
    return std::ranges::none_of(driver.all<Overlay>(), &Overlay::isShowing) &&
           std::ranges::count(hits, &stage().top()) + std::ranges::count(hits, &stage().systemLayer()) == 0;
}

}  // namespace

void Monkey::run(qint64 steps) {
    for (qint64 done = 1; done <= steps; ++done) {
        step();
        driver_.wait(random_.pick(std::array{0, 0, 100, 350, 350, 700}));
        if (done % kStepsBetweenPaints == 0)
            driver_.picture();
        if (done % kStepsBetweenChecks == 0 || done == steps)
            checkWayOut();
    }
}

void Monkey::step() {
    if (stage().input().keyboardFocus() && random_.chance(0.6))
        return typeSomething();
    const int roll = random_.between(1, 100);
    if (roll <= 68)
        tapSomething();
    else if (roll <= 84)
        dragSomewhere();
    else if (roll <= 87)
        driver_.wheel(anyPoint(), random_.real(-500, 1200));
    else if (roll <= 92)
        driver_.back();
    else if (roll <= 97)
        troubleTheSandbox();
    else if (roll == 98)
        sleepAndWake();
    else if (roll == 99)
        push();
    else
        resize();
}

void Monkey::tapSomething() {
    std::vector<QPointF> points;
    for (const Node* node : driver_.all<Node>()) {
        if (!node->listensToTouches())
            continue;
        const QRectF box = node->contentBounds() & stage().visibleArea();
        const QPointF point = pointOf(box, {random_.real(0.2, 0.8), random_.real(0.2, 0.8)});
        if (!box.isEmpty() && isReachable(*node, point))
            points.push_back(point);
    }
    driver_.tap(points.empty() ? anyPoint() : random_.pick(points));
}

void Monkey::dragSomewhere() {
    const QPointF from = anyPoint();
    const double distance = random_.real(-700, 400);
    const QPointF way = random_.chance(0.75) ? QPointF(0, distance) : QPointF(distance, 0);
    driver_.touch(Phase::Began, from);
    for (const double share : {0.05, 0.3, 1.0})
        driver_.touch(Phase::Moved, from + way * share);
    if (random_.chance(0.05))
        driver_.back();
    driver_.touch(random_.chance(0.05) ? Phase::Cancelled : Phase::Ended, from + way);
}

void Monkey::typeSomething() {
    if (random_.chance(0.7))
        driver_.eraseText();
    if (stage().input().keyboardFocus())
        driver_.type(random_.pick(kWords));
    if (random_.chance(0.7))
        driver_.enter();
}

void Monkey::sleepAndWake() {
    driver_.suspend();
    driver_.resume(random_.pick(std::array{1, 400, 4000, 90000}));
}

void Monkey::resize() {
    Screen screen = stage().screen();
    screen.pixelScale = random_.real(0.5, 1.2);
    screen.size.setHeight(random_.pick(std::array{960.0, 1136.0, 1385.0}));
    stage().setScreen(screen);
}

void Monkey::push() {
    localPush().deliver(
        {.message = "A push", .data = QJsonDocument::fromJson(random_.pick(kPushes)).object()});
}

void Monkey::troubleTheSandbox() {
    if (!driver_.hasSandbox())
        return;
    const auto spoiling = [random = Random(random_.between(0, INT_MAX))](const Json& data) mutable {
        spoil(data, random);
    };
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
    for (int attempt = 0; attempt < kAttemptsToLeave; ++attempt) {
        const double end = loop().elapsedMs() + kLongestUnrestMs;
        driver_.waitUntil([&] { return obstacle().isEmpty() || loop().elapsedMs() > end; }, qInf());
        if (!obstacle().isEmpty())
            driver_.fail(obstacle());
        if (isOnTheTabs(driver_))
            return;
        // Some pop-ups leave the back key alone and want one of their buttons.
        if (attempt % 3 == 2)
            tapSomething();
        else
            driver_.back();
        driver_.wait(300);
    }
    driver_.fail("nothing leads away from this screen");
}

QPointF Monkey::anyPoint() {
    return pointOf(stage().visibleArea(), {random_.unit(), random_.unit()});
}

}  // namespace vl
