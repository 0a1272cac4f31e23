#pragma once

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

private:
    void step();
    void tapSomething();
    void dragSomewhere();
    void typeSomething();
    void sleepAndWake();
    void resize();
    void push();
    void troubleTheSandbox();

    void checkWayOut();
    QPointF anyPoint();

    Driver& driver_;
    Random random_;
};

}  // namespace vl
