/*
 * Runs transitions that take a node's properties, or just a progress value, from start to target.
 * `Owner::animate` makes a `Transition` and hands it to the loop; its `step` waits out the delay,
 * applies the eased values, and repeats or finishes. A table ties the fields of `Motion` to
 * getters and setters, so the transition itself knows no single property except the common scale.
 */
#include "engine/display/motion.h"

#include "engine/base/loop.h"
#include "engine/display/group.h"

namespace vl {
namespace {

struct Property {
    std::optional<double> Motion::*target;
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

QPointF maskOffset(const Node& node) {
    const auto* group = dynamic_cast<const Group*>(&node);
    return group ? group->maskOffset() : QPointF();
}

void setMaskOffset(Node& node, QPointF offset) {
    if (auto* group = dynamic_cast<Group*>(&node))
        group->setMaskOffset(offset);
}

// `scale` has no entry, since the constructor splits it into the two axes. The setter of one axis
// passes on the other's present value, so separate transitions can drive both at once.
constexpr Property kProperties[] = {
    {&Motion::x, [](const Node& n) { return n.x(); }, [](Node& n, double v) { n.setX(v); }},
    {&Motion::y, [](const Node& n) { return n.y(); }, [](Node& n, double v) { n.setY(v); }},
    {&Motion::xScale, [](const Node& n) { return n.xScale(); },
     [](Node& n, double v) { n.setScale(v, n.yScale()); }},
    {&Motion::yScale, [](const Node& n) { return n.yScale(); },
     [](Node& n, double v) { n.setScale(n.xScale(), v); }},
    {&Motion::rotation, [](const Node& n) { return n.rotation(); },
     [](Node& n, double v) { n.setRotation(v); }},
    {&Motion::alpha, [](const Node& n) { return n.alpha(); }, [](Node& n, double v) { n.setAlpha(v); }},
    {&Motion::width, [](const Node& n) { return n.width(); }, [](Node& n, double v) { n.setWidth(v); }},
    {&Motion::height, [](const Node& n) { return n.height(); }, [](Node& n, double v) { n.setHeight(v); }},
    {&Motion::maskX, [](const Node& n) { return maskOffset(n).x(); },
     [](Node& n, double v) {
         setMaskOffset(n, {v, maskOffset(n).y()});
     }},
    {&Motion::maskY, [](const Node& n) { return maskOffset(n).y(); },
     [](Node& n, double v) {
         setMaskOffset(n, {maskOffset(n).x(), v});
     }},
};

class Transition : public Animation {
public:
    Transition(Node* target, Motion motion)
        : target_(target), motion_(std::move(motion)), startMs_(loop().elapsedMs() + motion_.delay) {
        tag = motion_.tag;
        if (motion_.scale) {
            // An axis given by itself wins over the common value: `scale` 2 with `xScale` 1 ends
            // at 1 and 2.
            motion_.xScale = motion_.xScale.value_or(*motion_.scale);
            motion_.yScale = motion_.yScale.value_or(*motion_.scale);
        }
        if (motion_.delay <= 0)
            readStartValues();
    }

    void step(double elapsedMs) override {
        const double time = elapsedMs - startMs_;
        if (time < -kTimeToleranceMs)
            return;
        if (!std::exchange(started_, true)) {
            if (motion_.delay > 0)
                readStartValues();
            // The start values are read by now, so what this callback does to the node does not
            // shift them. It may also cancel the job, hence the check after it.
            call(motion_.onStart);
            if (!isActive())
                return;
        }
        const bool landed = time >= motion_.time - kTimeToleranceMs;
        // The tolerance lets a step come slightly early, and the easing should not see a negative
        // time.
        apply(std::max(time, 0.0), landed);
        if (!landed)
            return;
        // The next round counts from the planned end, so lateness does not add up: begun at 1000
        // for 500 ms and landed at 1510, it goes on from 1500. If `onStep` has cancelled the job,
        // `finish` returns false and `onComplete` is not called.
        if (--motion_.iterations != 0)
            startMs_ += motion_.time;
        else if (finish())
            call(motion_.onComplete);
    }

private:
    struct Track {
        const Property* property;
        double from;
        double to;
    };

    void readStartValues() {
        // Without a target there are no tracks, and only the callbacks run.
        for (const Property& property : kProperties) {
            if (const auto to = motion_.*property.target; to && target_)
                tracks_.push_back({&property, property.get(*target_), *to});
        }
    }

    void apply(double time, bool landed) {
        const auto value = [&](double from, double to) {
            // Landing bypasses the easing, which makes the target exact and keeps a `time` of 0
            // away from the division. Before that, a linear course from 20 to 100 gives 20 + 80 *
            // 125 / 500 = 40 at 125 of 500 ms.
            return landed ? to : motion_.easing(time, motion_.time, from, to - from);
        };
        for (const Track& track : tracks_)
            track.property->set(*target_, value(track.from, track.to));
        if (motion_.onStep)
            motion_.onStep(value(0, 1));
    }

    Node* target_;  // The target owns this job too, so it is there for as long as the job is active.
    Motion motion_;
    double startMs_;
    bool started_ = false;
    std::vector<Track> tracks_;
};

}  // namespace

Easing::Easing(QEasingCurve::Type type) {
    if (type == QEasingCurve::Linear) {
        function_ = [](double time, double duration, double start, double change) {
            return start + change * time / duration;
        };
        return;
    }
    function_ = [curve = QEasingCurve(type)](double time, double duration, double start, double change) {
        return start + change * curve.valueForProgress(time / duration);
    };
}

Task Owner::animate(Node& target, Motion motion) {
    const auto transition = std::make_shared<Transition>(&target, std::move(motion));
    loop().startAnimation(transition);
    // The transition holds a plain pointer to the target, so the target must end it too when
    // someone else owns it. When both are the same, `own` is enough.
    if (this != &target)
        target.endWithSelf(transition);
    return own(transition);
}

Task Owner::animate(Motion motion) {
    const auto transition = std::make_shared<Transition>(nullptr, std::move(motion));
    loop().startAnimation(transition);
    return own(transition);
}

}  // namespace vl
