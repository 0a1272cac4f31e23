#pragma once

#include "data/records/blog_post.h"
#include "kit/base/view.h"

namespace vl {

/// A block of the Home tab: a title, a few lines and one button.
class TitledPanel : public View {
public:
    struct Options {
        double width = 0;
        /// It grows when its lines need more.
        double height = 0;
        QString title;
        QString body;
        QString button;
        Callback action;
    };

    explicit TitledPanel(Options options);
};

/// The blog's heading and a tile for each post, which opens it in the browser.
class BlogSection : public View {
public:
    BlogSection(double width, const std::vector<BlogPost>& posts);

private:
    Placed<Group>& addTile(const BlogPost& post, double width);
};

}  // namespace vl
