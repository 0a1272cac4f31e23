#pragma once

#include "kit/base/card.h"

namespace vl {

/// Presents one well-known creator, with four facts and a button. The creator is built in.
class card_featured_card : public Card {
public:
    struct Options {
        double width = 80;
        double height = 150;
        Callback callBack;
    };

    explicit card_featured_card(Options options);

private:
    struct Fact;

    void createContent() override;
    void addPicture(Group& face);
    const Node& addFact(Group& face, const Fact& fact, QPointF iconCentre);

    Options options_;
};

}  // namespace vl
