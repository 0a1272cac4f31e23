#pragma once

#include "core/metrics.h"
#include "screens/tracking/card_help_card.h"

namespace vl {

/// The walkthrough of goals: a deck of pages that flips on, endlessly, with a bubble that counts down. While
/// it is there, nothing beneath it can be touched.
class overlay_help_cards : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 464;
        bool canSwipe = true;
        /// A page's button was pressed; what follows is the owner's to decide.
        card_help_card::PageCallback callBack;
    };

    explicit overlay_help_cards(Options options);

    /// The next page takes the edit first, if there is one.
    void gotoNextCard(const std::optional<card_help_card::Content>& edit = std::nullopt);
    void startAnimation() { pages_[shown_]->startAnimation(); }

private:
    enum class Side { Left = -1, Right = 1 };

    void createContent() override;
    void addBubble(const Node& panel);
    void listenForSwipes(Node& panel);
    void drag(const Touch& touch);
    void release();
    void flip(Side side);
    void stackTopTwo();
    size_t next() const { return (shown_ + 1) % pages_.size(); }

    Options options_;
    Group* deck_ = nullptr;
    std::vector<card_help_card*> pages_;
    size_t shown_ = 0;
    Group* bubble_ = nullptr;
    Text* pagesLeft_ = nullptr;
    double fingerX_ = 0;
    /// The finger's step per move, smoothed.
    double step_ = 0;
};

}  // namespace vl
