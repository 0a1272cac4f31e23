#pragma once

#include "engine/display/group.h"

namespace vl::fight {

/// ROOK VALDEN's finisher: a rain of blows in the dark, another on the earth, and a meteor that blows it up.
/// Its origin belongs at the screen's centre. It starts when it is made and cleans itself at its end.
class overlay_rvalden_special_move : public Group {
public:
    struct Options {
        /// Whether the opponent is female.
        bool opponent = false;
        /// The special move's hit is to land.
        Callback onDamage;
        Callback onFinishedAnimation;
    };

    explicit overlay_rvalden_special_move(Options options);

private:
    class Space;

    void onClean() override;

    void beginBlows();
    void runSeries(int count, const std::function<void(int number)>& blow, Callback onLast);
    void firstSeries();
    void secondSeries();
    void strikeInTheDark(double cryChance);
    void strikeTheEarth();
    void playBlow(double cryChance);
    void whiteOut();

    Options options_;
    const double effectVolume_;
    const double musicVolume_;
    Space* space_ = nullptr;
    Node* white_ = nullptr;
};

}  // namespace vl::fight
