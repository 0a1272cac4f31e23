#pragma once

#include "core/metrics.h"
#include "data/matchup.h"
#include "fight/rules/fight_script.h"
#include "kit/base/card.h"

namespace vl {

/// Two accounts' statistics side by side. The rows appear one by one as the fight's hits land, the newest on
/// top.
class card_headtohead : public Card {
public:
    struct Options {
        /// Of each half of a row.
        double width = metrics().ScreenWidth;
        /// The card is at least this high.
        double height = 185;
        AccountRecord profile;
        AccountRecord otherProfile;
        /// A row has begun to join the column.
        Callback update;
        /// `update` has emptied the column.
        Callback resize;
    };

    explicit card_headtohead(Options options);

    /// Draws the damages anew at every call.
    fight::FightScript getAllFightMoves() const;

    /// Reveals a statistic's row and tells how the first account fares in it; nothing when the statistic does
    /// not apply from both sides.
    std::optional<Outcome> makefightmove(int index, bool noAnimation = false);

    /// Puts every row but the newest straight into its final slot.
    void ko_game();

    /// Puts every row straight into its final slot and ends what was left of their entrances, for a picture
    /// of the column at rest.
    void settle();

    /// Starts again, empty, with another first account.
    void update(AccountRecord account);

    /// The band above the rows, where a new row waits for its slot.
    static double bandHeight();

    /// The height that the rows need once they have come to rest.
    double baseHeight() const override;

    void show() override {}
    void hide() override { clean(); }

private:
    struct Row {
        Group* node = nullptr;
        /// The half that shakes while the row waits, and where it rests.
        Node* winner = nullptr;
        QPointF winnerRest;
        /// Its swing into the column, which waits for the shake.
        Task entrance;
        /// Until then it waits in the band above the column.
        bool hasSlot = false;
        bool isFlying = false;
    };

    void createContent() override;
    double slotY(size_t row) const;
    void insertRow(size_t row);
    void land(size_t row);
    void slideToSlot(size_t row);
    void setInSlots(size_t rowCount);

    Options options_;
    std::optional<Matchup> matchup_;
    /// In the order in which they were revealed.
    std::vector<Row> rows_;
};

}  // namespace vl
