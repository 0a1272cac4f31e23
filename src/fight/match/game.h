#pragma once

#include "engine/display/group.h"
#include "fight/rules/fight_script.h"

namespace vl::fight {

class Match;

struct FightShowOptions {
    /// The size of the fight area, which hangs from the top of the screen.
    double width = 800;
    double height = 576;
    QString name1, name2;
    FightScript FIGHT;
    /// A tracked channel's fighter gets the indicator, and the result is told from its view.
    bool tracking1 = false, tracking2 = false;
    /// "male", "female" or a fighter id; anything else draws any fighter.
    QString gender1, gender2;
    /// The avatars, which the fighters take from their parents and wear as heads. Without one a fighter
    /// shows its own face.
    Weak<Node> head1Image, head2Image;
    int skin = 1;

    /// For repeatable matches. Otherwise the clock is the seed, and the stage is drawn.
    std::optional<quint64> seed;
    QString stageName;

    Callback fightstart;
    /// A round has been played; `index` is its statistic. The instant finish asks for no animation.
    std::function<void(int index, bool noAnimation)> makefightmove;
    /// The knockout; the share picture is taken 200 ms later.
    Callback onScreenshotBegin;
    /// The share picture of that square, in content coordinates, is taken right after this call: what the
    /// parent adds to the scene can come to rest for it.
    std::function<void(const QRectF& square)> onScreenshot;
    Callback gameover;
};

/// A match between two channels, played by two computer-driven fighters to the result that its script fixes.
/// It starts with its countdown as soon as it is made, and lays itself out in content coordinates. Only one
/// can run at a time.
class FightShow : public Group {
public:
    using Options = FightShowOptions;

    explicit FightShow(Options options);
    ~FightShow() override;

    const FightScript& FIGHT() const;

    /// Whether the instant finish has been asked for.
    bool KOGAME() const;

    /// True from the knockout on, which comes some seconds before `gameover`.
    bool isGameOver() const;

    /// Keeps `name` above the head of fighter `index` (1 or 2), and shows it once play begins. It stays in
    /// its parent. `profilePic`, if any, moves into the HUD.
    void attachNameToPlayer(int index, Node& name, Node* profilePic);

    /// Called each time the match has put the names above the heads, with the box in content coordinates that
    /// they are to keep to: the screen in play, and the share picture's square while it is taken. Their owner
    /// may move what lies inside them there; the picture puts it back.
    void onNamesPlaced(std::function<void(const QRectF& page)> place);

    /// The instant finish: plays all remaining rounds at once, and the next landed hit ends the match.
    void ko_game();

    /// Captures that part of the screen, or all of it, as the share picture and saves it in the documents.
    Picture screenshot(std::optional<QRectF> bounds = std::nullopt);

    /// The square around the final hit; empty until it has been taken.
    Picture getShareScreenshot() const;

    /// The running match, for those who watch it closely.
    Match& match() const { return *match_; }

protected:
    void onClean() override;

private:
    std::unique_ptr<Match> match_;
};

}  // namespace vl::fight
