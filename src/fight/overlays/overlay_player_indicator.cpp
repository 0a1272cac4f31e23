#include "fight/overlays/overlay_player_indicator.h"

#include "engine/display/shapes.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"

namespace vl::fight {
namespace {

constexpr double kArrowY = -400;
constexpr double kArrowLead = 30;

}  // namespace

overlay_player_indicator::overlay_player_indicator() : arrowGroup_(add<Group>().atY(kArrowY)) {
    auto& arrow = arrowGroup_.add<Image>(gamePicture("tag_indicator"), QSizeF(94, 79));
    playForever(arrow, {{.y = -20, .time = 300}, {.y = 0, .time = 300}});

    auto& ellipse = add<Image>(gamePicture("aura_indicator"), QSizeF(259, 46));
    playForever(ellipse, {{.xScale = 1.2, .yScale = 0.8, .time = 700}, {.scale = 1, .time = 700}});
    playForever(ellipse, {{.alpha = 0.5, .time = 1500}, {.alpha = 1, .time = 1500}});
}

void overlay_player_indicator::Update(double height, Facing direction) {
    arrowGroup_.setPosition({kArrowLead * ahead(direction), kArrowY - height});
}

}  // namespace vl::fight
