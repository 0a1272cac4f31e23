#pragma once

#include "screens/common/card_history.h"

namespace vl {

/// A trending account on a shadowed card: picture, short name, followers and social score.
class card_trending : public Card {
public:
    struct Options {
        /// Its missing counts and insights are set to 0.
        AccountRecord account;
        AccountCallback callBack;
        double width = 216;
        double height = 241;
    };

    explicit card_trending(Options options);

private:
    void createContent() override;
    void addFigures(const QRectF& box);

    Options options_;
};

}  // namespace vl
