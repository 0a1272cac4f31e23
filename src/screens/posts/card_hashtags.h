#pragma once

#include <QStringList>

#include "screens/posts/expanding_card.h"

namespace vl {

/// The hashtags that an account uses most. Expanded, it shows them as pills and copies them all.
class card_hashtags : public ExpandingCard {
public:
    struct Options {
        double width = cardWidth();
        double height = 160;
        bool fromLocal = false;
        /// Without "#", most used first.
        QStringList tags;
    };

    explicit card_hashtags(Options options);

    /// Without a list the old one stays.
    void update(std::optional<QStringList> tags);

private:
    void createContent() override;
    void onToggled(bool isExpanded) override;
    void addAppLink();
    void addPills();
    void addButtons();
    void copyAll();

    Options options_;
};

}  // namespace vl
