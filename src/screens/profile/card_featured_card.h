#pragma once

#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// Presents one well-known creator, with four facts and a button. The creator is built in.
class card_featured_card : public Card {
public:
    struct Options {
        double width = 80;
        double height = 150;
        /// In place of the built-in address of the creator's picture.
        std::optional<QString> icon;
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
