#pragma once

#include "data/metric_tiles.h"
#include "data/records/post_record.h"
#include "kit/base/view.h"

// What the views of a single post are made of.

namespace vl {

struct RemoteImage;

/// An icon on a circle, with a title above a value beside it and, if the value has moved, by how much.
class IconTile : public Group {
public:
    struct Options {
        QString title;
        QString value;
        /// A file name in the icon pack.
        QString icon;
        QSizeF size;
        /// What the tile lies on.
        Color ground;
        /// By default the scheme's text colour.
        std::optional<Color> valueColor;
        double change = 0;
    };

    explicit IconTile(const Options& options);

private:
    void addChange(double change, const Node& title, const QRectF& box);
};

/// A post's figures in rows of three across `width`. The origin is the middle of the top edge.
class MetricTileGrid : public Group {
public:
    MetricTileGrid(const std::vector<ChangingTile>& tiles, double width, double rowHeight);
};

/// A post's tiles without any changes.
std::vector<ChangingTile> plainTiles(const PostRecord& post);

/// A post's caption, its upload date and its tiles, downwards from the origin.
class PostSummary : public View {
public:
    struct Options {
        PostRecord post;
        std::vector<ChangingTile> tiles;
        double width = 0;
        /// A longer caption is set in smaller type.
        double tallestCaption = 0;
    };

    explicit PostSummary(const Options& options);

    Node& caption() const { return *caption_; }

private:
    Node* caption_ = nullptr;
};

/// Texts of different colours that read as one line. It begins at the origin and shrinks to fit `width`.
class Phrase : public Group {
public:
    struct Part {
        QString text;
        Color color;
    };

    Phrase(const std::vector<Part>& parts, TextStyle style, double width);
};

/// A picture from the web that fills `box` with its middle, cut to the box's shape so that it is never
/// stretched.
Shape& addPostPicture(Group& parent, const QRectF& box, RemoteImage image);

/// Shows the post in the browser, if its link leads to the web.
void openPost(const PostRecord& post);

}  // namespace vl
