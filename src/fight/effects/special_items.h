#pragma once

#include "fight/effects/item.h"

namespace vl::fight {

/// Flies back once it has hit or left the stage, and hits nothing on the way.
class Boomerang : public Item {
public:
    Boomerang(Thrower from, double backX, Callback onWeaponBack)
        : Item(std::move(from)), backX_(backX), onWeaponBack_(std::move(onWeaponBack)) {}

    void Update() override;
    void hit() override { flyBack(); }

private:
    void flyBack();

    double backX_;
    Callback onWeaponBack_;
};

/// The first pixel box, which rises and grows, and at the top gives way to a rain of boxes.
class RisingBox : public Item {
public:
    RisingBox(Thrower from, std::function<void(const Item&)> onTop);

    void Update() override;

private:
    std::function<void(const Item&)> onTop_;
};

/// A pixel box that waits its turn in the volley and then falls, through the opponent too.
class RainBox : public Item {
public:
    /// `indexInGroup` counts from 1.
    RainBox(Thrower from, int indexInGroup);

    void Update() override;
    void hit() override;

private:
    int indexInGroup_;
    int framesToWait_;
};

/// A member kid, which cannot hit until it has landed.
class KidItem : public Item {
public:
    KidItem(Thrower from, const QString& member);
};

/// The reindeer run on through whoever they hit.
class Stampede : public Item {
public:
    explicit Stampede(Thrower from);

    void hit() override {}
};

/// A box that falls from the sky onto the ground line. It decides itself when it can hit and when it is done.
class DroppedBox : public Item {
public:
    void Update() override;
    void hit() override {}

protected:
    DroppedBox(Thrower from, const Picture& picture, double groundY);

    virtual void land() = 0;

private:
    double groundY_;
};

/// Crushes whoever stands beneath it.
class SafeBox : public DroppedBox {
public:
    SafeBox(Thrower from, double groundY);

private:
    void land() override;
};

/// Lands harmlessly, wobbles and bursts.
class GiftBox : public DroppedBox {
public:
    GiftBox(Thrower from, double groundY);

private:
    void land() override;
};

}  // namespace vl::fight
