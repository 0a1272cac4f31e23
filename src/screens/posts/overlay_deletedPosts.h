#pragma once

#include "data/records/post_record.h"
#include "kit/base/overlay.h"

namespace vl {

/// The page of the posts that have disappeared from a tracked account.
class overlay_deletedPosts : public Overlay {
public:
    struct Options {
        std::vector<PostRecord> deleted_posts;
        /// Called when the page has slid out. It tells whether a link was opened.
        std::function<void(bool dataChanged)> callBack;
    };

    explicit overlay_deletedPosts(Options options);

    /// Builds the list anew.
    void update();
    void hide() override;

private:
    /// Gives the y at which the list begins.
    double addHeader();
    void fillRow(Group& row, const PostRecord& post);
    void open(const PostRecord& post);

    Options options_;
    double listTop_ = 0;
    Weak<Node> list_;
    bool dataChanged_ = false;
};

}  // namespace vl
