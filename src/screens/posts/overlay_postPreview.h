#pragma once

#include "data/records/post_record.h"
#include "kit/base/overlay.h"

namespace vl {

/// One post over a darkened screen, with buttons to its account and to the post on the web.
class overlay_postPreview : public Overlay {
public:
    /// What the user asked for on leaving.
    enum class Choice { profile };

    struct Options {
        PostRecord post;
        /// An empty label leaves its button out.
        QString buttonLeft = "View Profile";
        QString buttonRight = "Open Link";
        double width = cardWidth();
        /// Half of it for a post without a picture.
        double height = 0.8 * kContentSize.height();
        std::function<void(std::optional<Choice>)> onClose;
    };

    explicit overlay_postPreview(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<Choice> which);

private:
    void addButtons(const Node& panel);

    Options options_;
};

}  // namespace vl
