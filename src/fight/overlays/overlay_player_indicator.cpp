#include "fight/overlays/overlay_player_indicator.h"

#include "engine/display/shapes.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"

namespace vl::fight {
namespace {

constexpr double kArrowY = -400;
constexpr double kArrowLead = 30;
constexpr QSizeF kArrowSize{94, 79};
/// How far the arrow bobs up from where it hangs.
constexpr double kArrowBob = 20;
/// Room between the arrow at the bottom of its bob and a name plate under it, in content units.
constexpr double kArrowAbovePlate = 4;

}  // namespace

overlay_player_indicator::overlay_player_indicator()
    : arrowGroup_(add<Group>().atY(kArrowY)), hangingY_(kArrowY) {
    auto& arrow = arrowGroup_.add<Image>(gamePicture("tag_indicator"), kArrowSize);
    playForever(arrow, {{.y = -kArrowBob, .time = 300}, {.y = 0, .time = 300}});

    auto& ellipse = add<Image>(gamePicture("aura_indicator"), QSizeF(259, 46));
    playForever(ellipse, {{.xScale = 1.2, .yScale = 0.8, .time = 700}, {.scale = 1, .time = 700}});
    playForever(ellipse, {{.alpha = 0.5, .time = 1500}, {.alpha = 1, .time = 1500}});
}

void overlay_player_indicator::Update(double height, Facing direction) {
    hangingY_ = kArrowY - height;
    arrowGroup_.setPosition({kArrowLead * ahead(direction), hangingY_});
}

// The arrow hangs 400 above the feet, but at a wide view the name plate above the head, which keeps its
// size, would hide most of it: where they would meet, the arrow rides above the plate, with its side and its
// bob.
void overlay_player_indicator::keepAbove(double plateTop) {
    const double line = contentToLocal({0, plateTop - kArrowAbovePlate}).y();
    arrowGroup_.setY(std::min(hangingY_, line - kArrowSize.height() / 2));
}

}  // namespace vl::fight
