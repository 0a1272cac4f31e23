#pragma once

#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// What a tile or row reports when it is tapped.
using AccountCallback = std::function<void(const QString& username, const QString& nice_name)>;

/// An account as a small tile: its round picture, its short name in capitals and its follower count.
class card_history : public Card {
public:
    struct Options {
        /// Gives the names, the picture and the followers.
        AccountRecord account;
        /// By default the scheme's primary colour.
        std::optional<Color> backgroundColor;
        AccountCallback callBack;
        double width = 120;
        double height = 150;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit card_history(Options options);

    void hide() override { setVisible(false); }

    /// The background, for an owner that recolours it.
    Rect& bg() const { return *background_; }

private:
    void createContent() override;

    Options options_;
    Rect* background_ = nullptr;
};

}  // namespace vl
