#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

class card_history;

/// The Home tab's teaser of the featured pairing: two accounts' tiles either side of the versus art, with a
/// banner over the last winner. Without a stored pairing it draws two members of the collections.
class card_homeCompare : public Card {
public:
    struct Options {
        double width = cardWidth();
        double height = 160;
        /// Gets copies of the two accounts, once the tapped card has flown up to fill the screen.
        std::function<void(const AccountRecord& profile1, const AccountRecord& profile2)> callBack;
    };

    explicit card_homeCompare(Options options);

    /// Draws the card anew from the save record. A flight that is under way is called off.
    void update();
    void animateOnTap();

    void show() override {}
    void hide() override { clean(); }

protected:
    void onClean() override { endFlight(); }

private:
    void createContent() override;
    std::optional<int> choosePair();
    void addTile(const AccountRecord& account, double x, bool isChampion);
    void addGlitter();
    Picture captureForeground();
    void endFlight();

    Options options_;
    std::optional<std::pair<AccountRecord, AccountRecord>> pair_;
    Rect* background_ = nullptr;
    Container* window_ = nullptr;
    std::vector<card_history*> tiles_;
    bool isFlying_ = false;
    Weak<Node> flight_;
};

}  // namespace vl
