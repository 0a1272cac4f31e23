/*
 * Shows comic bubbles over a fighter in one of two manners: one type pops up and grows into place,
 * the other bobs between two heights. Transitions run on the clock, but bobbing and removal happen
 * in `Update`, which must be called every frame.
 */
#include "fight/effects/player_bubble_text.h"

#include "engine/display/shapes.h"

namespace vl::fight {
namespace {

constexpr double kBaseY = -360;
constexpr double kTopY = -380;
constexpr double kLead = 60;

}  // namespace

class player_bubble_text::Bubble : public Image {
public:
    Bubble(Type type, double targetX)
        : Image("app_source_folder/ZIV/skeleton-data/Characters/SANTA/" +
                QString(type == Type::ohno ? "Fx_ComicBubble4.png" : "Fx_ComicBubble5.png")) {
        setSize(size() * WEAPON_THROW_SCALE);
        if (type == Type::ohno)
            popUp(targetX);
        else
            startBobbing(targetX);
    }

    void bob() {
        if (step_ == 0)
            return;
        // From -360 it takes four frames of 5 up to -380 and four back. The clamp returns the
        // limits themselves, which makes the exact comparison below dependable.
        setY(std::clamp(y() + step_, kTopY, kBaseY));
        if (y() == kTopY || y() == kBaseY)
            step_ = -step_;
    }

    bool hasFaded = false;

private:
    void popUp(double targetX) {
        setY(-260);
        setScale(0.3);
        setAlpha(0);
        animate(*this, {.x = targetX, .y = kBaseY, .scale = 1, .alpha = 1, .time = 200});
        fadeAfter(900);
    }

    void startBobbing(double targetX) {
        setPosition({targetX, kBaseY});
        step_ = -5;
        fadeAfter(1000);
    }

    void fadeAfter(double delay) {
        // Only sets a flag; the bubble stays in the layer, transparent, until the next `Remove`.
        animate(*this, {.alpha = 0, .time = 10, .delay = delay, .onComplete = [this] { hasFaded = true; }});
    }

    double step_ = 0;
};

void player_bubble_text::Create(Type type, Facing direction, Group& layer) {
    bubbles_.add(layer.add<Bubble>(type, kLead * ahead(direction)));
}

void player_bubble_text::Update() {
    bubbles_.forEach(&Bubble::bob);
    Remove();
}

void player_bubble_text::Remove() {
    bubbles_.forEach([](Bubble& bubble) {
        if (bubble.hasFaded)
            bubble.clean();
    });
}

void player_bubble_text::RemoveAll() {
    bubbles_.clear();
}

}  // namespace vl::fight
