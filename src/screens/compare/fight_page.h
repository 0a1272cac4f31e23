#pragma once

#include "data/records/account_record.h"
#include "engine/display/group.h"

namespace vl {

class card_headtohead;
class FighterNames;

namespace fight {
class FightShow;
}

/// The head-to-head page: the match above the column of statistics that its hits reveal, and at its end the
/// stamps and the share card. It lies in content coordinates, and its match starts as soon as it is made.
class FightPage : public Group {
public:
    /// From `onScreenshotBegin` until the picture has been taken.
    static constexpr double kScreenshotMs = 200;

    struct Options {
        QRectF box;
        AccountRecord profile1;
        AccountRecord profile2;
        /// The picture of the final hit is about to be taken.
        Callback onScreenshotBegin;
    };

    explicit FightPage(Options options);

    /// Where the share picture of that square, in content coordinates, is signed: in the band between the
    /// match and the column, which is empty once the rows have come to rest. The names over the fighters
    /// often reach the picture's top corners, and would crowd a signature there.
    static QPointF signatureCentre(const QRectF& page, const QRectF& square);

    /// Shows other records, in an empty column. The match goes on with its first script and its heads.
    void update(AccountRecord profile1, AccountRecord profile2);

    /// 1 or 2, or 0 for a draw; nothing until the match has ended.
    std::optional<int> winner() const { return winner_; }

private:
    static QRectF columnBox(const QRectF& page);
    static QPointF signatureBelow(double columnTop, const QRectF& square);
    void buildColumn();
    void showGame();
    void attachNames();
    void gameKO();
    void showBalloon(QPointF tip);
    void prepareScreenshot();
    void settleForScreenshot(const QRectF& square);
    void gameover();
    void addStamps();

    Options options_;
    Group& columnLayer_;
    Group& matchLayer_;
    /// The labels that the match carries over the fighters' heads.
    FighterNames& names_;
    std::optional<QPointF> signatureCentre_;
    Weak<card_headtohead> card_;
    fight::FightShow* match_ = nullptr;
    Node* balloon_ = nullptr;
    /// Where the page was touched last, which a tap does not tell.
    QPointF finger_;
    bool hasFightStarted_ = false;
    std::optional<int> winner_;
};

}  // namespace vl
