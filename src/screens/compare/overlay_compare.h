#pragma once

#include "data/records/account_record.h"
#include "kit/base/overlay.h"

namespace vl {

class AccountFinder;
class card_searchBar;
class CollectionBrowser;
class FightPage;
struct LookupAnswer;

/// Puts two accounts against each other. Given only one, it first lets the user search for the second or pick
/// it from the collections.
class overlay_compare : public Overlay {
public:
    struct Options {
        AccountRecord profile1;
        std::optional<AccountRecord> profile2;
        /// Gets 1 or 2, 0 after a draw, and nothing when no fight has ended.
        std::function<void(std::optional<int> winner)> onClose;
    };

    explicit overlay_compare(Options options);

    void show() override;
    void hide() override;

    /// Replaces the accounts that are given by copies of them, and builds the page anew.
    void update(const std::optional<AccountRecord>& profile1,
                const std::optional<AccountRecord>& profile2 = {});

protected:
    void onClean() override;

private:
    void addCloseButton();
    void createContent();
    void buildPickPage();
    double addPickHeading();
    void buildFightPage();
    void searchAccount(const QString& term, bool isSearch);
    void takeOpponent(const LookupAnswer& answer);

    Options options_;
    /// Holds either page, and clips the fight's wide stage to the screen.
    Container& page_;
    Node* closeButton_ = nullptr;
    Weak<card_searchBar> searchBar_;
    Weak<CollectionBrowser> browser_;
    Weak<FightPage> fight_;
    /// Lies on the stage by itself, since its loading screen may outlast the overlay.
    Weak<AccountFinder> finder_;
};

}  // namespace vl
