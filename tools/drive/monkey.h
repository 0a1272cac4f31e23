#pragma once

#include <typeindex>

#include "drive/driver.h"
#include "engine/base/random.h"

namespace vl {

/// Uses the app at random while its sandbox delays, fails and garbles a share of the answers. Every so often
/// it lets the app come to rest and finds its way back to the tabs; where it cannot, it throws a
/// `DriveError`.
class Monkey {
public:
    Monkey(Driver& driver, quint64 seed) : driver_(driver), random_(seed) {}

    void run(qint64 steps);

    /// Where it has been: the class of each view and the number of taps in it.
    QStringList viewsTapped() const;

private:
    void step();
    void tapSomething();
    void dragSomewhere();
    void turnTheWheel();
    void goBack();
    void typeSomething();
    void sleepAndWake();
    void resize();
    void restart();
    void push();
    void letSomethingHappen();
    void troubleTheSandbox();

    void checkWayOut();
    QPointF anyPoint();
    int& tapsOn(const Node& node);

    Driver& driver_;
    Random random_;
    /// A control is known by the class of its view and by its label.
    std::map<std::pair<std::type_index, QString>, int> taps_;
};

}  // namespace vl
