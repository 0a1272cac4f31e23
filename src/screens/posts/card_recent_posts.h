#pragma once

#include "core/metrics.h"
#include "data/records/post_record.h"
#include "kit/base/card.h"

namespace vl {

/// The recent posts as round bars, with a page of the chosen post's details that slides in over them. The
/// account screen shows `card_recent_top_posts` in its place.
class card_recent_posts : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 600;
        bool fromLocal = false;
        /// Newest first.
        std::vector<PostRecord> user_posts;
    };

    explicit card_recent_posts(Options options);

    double baseHeight() const override { return options_.height; }

private:
    enum class Page { Chart, Details };

    void createContent() override;
    QSizeF boxSize() const;
    void addFrame(const Node& background);
    void addChart();
    Node& addArrow(Page target);
    void select(const PostRecord& post, int index);
    void slideTo(Page page);

    Options options_;
    int selected_ = 0;
    Page page_ = Page::Chart;
    QV_Text* topLabel_ = nullptr;
    Node* viewArrow_ = nullptr;
    Node* backArrow_ = nullptr;
    Group* chartBox_ = nullptr;
    Group* detailsBox_ = nullptr;
};

}  // namespace vl
