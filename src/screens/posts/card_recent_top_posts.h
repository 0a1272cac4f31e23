#pragma once

#include "core/metrics.h"
#include "data/posts/post_facts.h"
#include "kit/base/card.h"

namespace vl {

class ScrollView;

/// An account's recent or top posts as bars of their engagement. A tap on a bar opens a panel of that post.
class card_recent_top_posts : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 520;
        AccountRecord profile;
        bool fromLocal = false;
        /// Newest first.
        std::vector<PostRecord> user_posts;
        std::optional<std::vector<PostRecord>> top_posts;
        QString username;
    };

    explicit card_recent_top_posts(Options options);

    /// The new lists show when the tab changes, which it does now if they make the card open on the other
    /// one.
    void update(std::vector<PostRecord> userPosts, std::optional<std::vector<PostRecord>> topPosts);

    /// The open panel, which the owner may fade or clean.
    Weak<Node> postPreview() const { return postPreview_; }

    /// Lets the panel fade, and then close, as the list that holds the card is dragged down.
    void fadePreviewWith(ScrollView& list);

    double baseHeight() const override { return options_.height; }

private:
    enum class Mode { Recent, Top };

    void createContent() override;
    void enterFirstMode();
    void enter(Mode mode);
    void addTab(Mode mode);
    void addEmptyState();
    void addChart(const std::vector<PostRecord>& posts);
    void describe(const PostRecord& post);
    void openPanel(const PostRecord& post, const Node& bar);
    void openVideo(const PostRecord& post);

    Options options_;
    PostSnapshots snapshots_;
    std::optional<Mode> mode_;
    /// Holds the tabs and what the chosen one shows.
    Group* page_ = nullptr;
    Weak<Node> description_, postPreview_, video_;
};

}  // namespace vl
