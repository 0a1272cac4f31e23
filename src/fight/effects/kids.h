#pragma once

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "fight/kit/node_list.h"

namespace vl::fight {

/// Draws the seven members of ZEV RAMBLERS, none twice before all have had their turn.
class MemberDraw {
public:
    /// `intValue` 1 marks the last kid of a volley, after which all seven are drawn from again.
    QString next(int intValue);

private:
    QStringList left_;
};

/// A small figure of one member, which jumps in and then runs on the spot.
class Kid : public Sprite {
public:
    /// How much lower the running figure stands than the jumping one.
    static constexpr double kLandingDrop = 100;

    explicit Kid(const QString& member);

    Callback onLanded;
};

/// Shows the kids of a fighter that stands alone, outside a match: they run a short way and fade.
class ramblers_kids_display_mode {
public:
    ~ramblers_kids_display_mode() { clean(); }

    void CreateKid(double x, Group& layer, int intValue);
    void clean() { kids_.clear(); }

private:
    MemberDraw members_;
    NodeList<> kids_;
    int made_ = 0;
};

}  // namespace vl::fight
