#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

class DayChanges;

/// Who an account is and how it has moved today: its picture, name and counts, its bio, and what is known of
/// the person behind it.
class card_profile : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        /// Of the part with the picture, the name and the counts. The sections below add to it.
        double height = 185;
        AccountRecord profile;
        /// An early answer, by which an account is not yet called inactive.
        bool fromLocal = false;
        /// Only the upper part, for the share image.
        bool shareUI = false;
    };

    explicit card_profile(Options options);
    void update(AccountRecord profile);

    double baseHeight() const override { return panel_.height(); }

private:
    struct Count;

    void createContent() override;
    void addSections(QPointF bioCorner);

    /// Makes the panel higher, and gives the room that it has gained.
    QRectF extendBy(double height);

    QRectF addPicture();
    void addFighterHead(Node& picture);
    void addName(const QRectF& box);
    void addTodaysGain(const DayChanges& changes);
    void addCounts(const QRectF& row, const DayChanges& changes);
    void addCount(const Count& count, const QRectF& slot);
    Placed<Group>& addPrivateStamp();
    void addFamousFacts(const FamousPerson& person, double bottom);
    void addFact(const QString& caption, const std::optional<QString>& value, const QString& icon,
                 const QRectF& box, std::optional<Color> ink = std::nullopt);

    const AccountRecord& account() const { return options_.profile; }

    Options options_;
    QRectF panel_;
};

}  // namespace vl
