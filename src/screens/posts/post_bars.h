#pragma once

#include "data/records/post_record.h"
#include "kit/base/view.h"

namespace vl {

/// One bar per post, as high as its engagement, with the list's first post at the right. The origin is the
/// middle of the line that the bars stand on.
class PostBars : public Group {
public:
    struct Options {
        std::vector<PostRecord> posts;
        double width = 0;
        /// The heights of the bars of the least and of the most engaging post.
        double shortest = 0;
        double tallest = 0;
        /// The corners' radius as a share of a bar's width.
        double roundness = 0;
        Color color;
        Color selectedColor;
        /// A finger has landed on the post's bar. It may still go on to scroll the page.
        std::function<void(const PostRecord&, int index)> onSelect;
        std::function<void(const PostRecord&, const Node& bar)> onTap;
    };

    explicit PostBars(Options options);

    Rect& bar(int index) const { return *bars_.at(index); }
    double highestEngagement() const { return highest_; }

private:
    void addBar(int index, double height);
    void select(int index);

    Options options_;
    std::vector<Rect*> bars_;
    std::optional<int> selected_;
    double highest_ = 0;
};

}  // namespace vl
