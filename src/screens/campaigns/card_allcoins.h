#pragma once

#include "kit/base/view.h"

namespace vl {

/// The strip atop the campaign pages: the way to the free coins, and the balance.
class card_allcoins : public View {
public:
    struct Options {
        double width = 640;
        double height = 100;
        /// Hears "email" when an address has been verified.
        std::function<void(const QString& source)> callBack;
    };

    explicit card_allcoins(Options options);

    void showFreeCoinChoices();

private:
    void addInvitation(const Node& strip);

    Options options_;
    double invitationCoins_;
};

}  // namespace vl
