#pragma once

#include "screens/posts/post_pieces.h"

namespace vl {

/// The panel that rises from a bar of the posts chart: the post's picture, caption, date and figures. Its
/// origin is the middle of its lower edge.
class PostPanel : public View {
public:
    struct Options {
        PostRecord post;
        /// The post's figures on an earlier day.
        std::optional<Metrics> earlier;
        QString username;
        Callback onPictureTap;
    };

    explicit PostPanel(const Options& options);

    /// Draws a line down from the panel towards a point below it, given in the panel's own coordinates.
    void pointAt(QPointF target);

private:
    void addPicture(const Options& options, const QRectF& window);
};

}  // namespace vl
