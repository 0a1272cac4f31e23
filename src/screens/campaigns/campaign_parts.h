#pragma once

#include "data/records/campaign_record.h"
#include "kit/base/view.h"

namespace vl {

/// A panel in the scheme's secondary colour, with a hairline that sets it off from the page in both schemes.
Placed<RoundedRect>& addPanel(Group& parent, QSizeF size);

/// A green chart icon and a title, as one node.
Placed<Group>& addChartHeading(Group& parent, const QString& title, double width);

enum class ThumbnailCopy {
    /// The copy that every screen showing the video shares, downloaded again once it is a day old.
    Shared,
    /// A copy of this view's own, downloaded every time under a name that an earlier view may have drawn:
    /// what that view left there never shows.
    Fresh,
};

/// Fills a shape with a video's picture, cropped to it. Until then it shows what lies beneath.
void loadThumbnail(Rect& frame, const std::optional<QString>& address, const QString& fileName,
                   ThumbnailCopy copy = ThumbnailCopy::Shared);

/// A video's thumbnail, title and view count, from the left edge of `box`.
void addVideoSummary(Group& parent, const QRectF& box, const PromotedVideo& video, const QString& viewsWord);

/// An alert card with a single button.
void showNotice(const QString& title, const QString& body, const QString& button = "Ok",
                Callback onClose = {});

enum class FlagShape { Square, Round };

/// The picture for a region code from the backend; the world's flag for any code that has none.
QString flagImage(const QString& country, FlagShape shape);

/// The filled button of the campaign screens.
class ActionButton : public View {
public:
    struct Options {
        QString text;
        QSizeF size;
        /// By default the scheme's accent.
        std::optional<Color> color;
        Callback callBack;
    };

    explicit ActionButton(Options options);

    /// A disabled button is grey, and does nothing.
    void setEnabled(bool isEnabled);
    bool isEnabled() const { return isEnabled_; }

    /// Acts as a press does.
    void trigger();

private:
    Options options_;
    bool isEnabled_ = true;
    Rect* face_ = nullptr;
    Text* caption_ = nullptr;
};

}  // namespace vl
