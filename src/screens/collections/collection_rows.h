#pragma once

#include "core/metrics.h"
#include "data/records/collections_record.h"
#include "kit/base/view.h"

namespace vl {

/// What the rows of a collection's list share: the rank and its change at the left, and the figure that the
/// list is ranked by at the right. A row takes no touches; its table does.
class CollectionRow : public View {
public:
    static constexpr double kHeight = 100;

    struct Options {
        AccountSummary item;
        CollectionEntry collection;
        /// The rank, from 1.
        int index = 1;
        double width = metrics().ScreenWidth;
    };

    void show();

    /// Shrinks away and cleans itself.
    void hide();

protected:
    CollectionRow(const QString& className, Options options);

    const AccountSummary& account() const { return options_.item; }

    /// The room between the rank and the figure.
    QRectF middle() const;

    /// The picture with the name and the verified badge beside it, from `start` up to `right`.
    void addIdentity(QPointF start, double right, double radius, double fontSize);

private:
    void addRank(double x);
    void addFigure(double x);
    Node& addFigureMark(const QString& key, double value);
    Placed<Image>& addArrow(Color color, bool pointsDown);

    Options options_;
};

/// An account's row.
class card_collectionUser : public CollectionRow {
public:
    explicit card_collectionUser(Options options);
};

/// A row of "Top Posts": the account in small, above its post's text and beside its picture.
class card_collectionPost : public CollectionRow {
public:
    explicit card_collectionPost(Options options);
};

}  // namespace vl
