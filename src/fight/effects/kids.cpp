/*
 * Shows small running figures: `CreateKid` draws a member, adds its sprite to the layer and
 * animates it across and out. The sprite itself switches from jump to run and reports the landing.
 */
#include "fight/effects/kids.h"

#include "fight/kit/globals.h"
#include "fight/kit/sheets.h"

namespace vl::fight {
namespace {

ImageSheet kidSheet(const QString& member, const QString& motion) {
    const QString folder = "app_source_folder/ZIV/skeleton-data/Characters/ZEV RAMBLERS/SpecialMoveFiles/";
    return sheet(folder + "ramblers_" + member + '_' + motion + ".png").getSheet();
}

std::vector<Sprite::Sequence> kidSequences(const QString& member) {
    return {{.name = "kidsJump", .frames = {1, 6, 10, 11, 12, 13, 2, 3, 4, 5}, .timeMs = 400, .loopCount = 1},
            {.name = "kidsRun",
             .frames = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 3, 4, 5, 6, 7, 8, 9},
             .timeMs = 400,
             .sheet = kidSheet(member, "run")}};
}

}  // namespace

QString MemberDraw::next(int intValue) {
    if (left_.isEmpty())
        left_ = QStringList{"torvik", "ryx", "quillon", "haddox", "lorrik123", "caddenby", "ostrell"};
    const QString member = left_.takeAt(fightRng().between(0, int(left_.size()) - 1));
    // Emptying the list makes the next call refill it, so a new volley draws from all seven.
    if (intValue == 1)
        left_.clear();
    return member;
}

Kid::Kid(const QString& member) : Sprite(kidSheet(member, "land"), kidSequences(member)) {
    // The jump plays once, and its end starts the run and lets the owner shift the figure to its
    // running height.
    listen(ended, [this] {
        setSequence("kidsRun");
        play();
        call(onLanded);
    });
    play();
}

void ramblers_kids_display_mode::CreateKid(double x, Group& layer, int intValue) {
    auto& kid = kids_.add(layer.add<Kid>(members_.next(intValue))).at(x, -180).scaled(-1, 1);
    kid.onLanded = [&kid] { kid.moveBy(0, Kid::kLandingDrop); };
    // The kids of a burst leave together, once the newest has faded.
    const auto faded = [this, number = ++made_] {
        if (number == made_)
            kids_.clear();
    };
    kid.animate(kid, {.x = x + 300, .time = 900});
    kid.animate(kid, {.alpha = 0, .time = 200, .delay = 700, .onComplete = faded});
}

}  // namespace vl::fight
