#pragma once

#include "core/metrics.h"
#include "core/translator.h"
#include "screens/common/card_history.h"

namespace vl {

/// A title above a row of account tiles. An account without metrics gets no tile.
class AccountStrip : public Card {
public:
    struct Options {
        QString title = translate("home_history_title");
        std::vector<AccountRecord> history;
        AccountCallback callBack;
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
    };

    /// Builds the title and the tiles anew, from another list if one is given.
    void update_content(std::optional<std::vector<AccountRecord>> history = std::nullopt);

    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }

protected:
    AccountStrip(const QString& className, Options options) : Card(className), options_(std::move(options)) {}

    QRectF box() const { return centred({options_.width, options_.height}); }
    void addTitledBackground();

    /// Lines the tiles up from a top left corner, and gives the x at which they end.
    double addTiles(Group& row, QPointF corner, double tileHeight) const;

private:
    Options options_;
};

/// The strip whose tiles scroll sideways.
class overlay_history : public AccountStrip {
public:
    explicit overlay_history(Options options);

private:
    void createContent() override;
};

/// The strip whose row of tiles is moved by its owner.
class overlay_recent : public AccountStrip {
public:
    static constexpr bool horizontalScroll = true;

    explicit overlay_recent(Options options);

    /// An x outside the limits, which follow from the first list, is ignored.
    void move(std::optional<double> x, std::optional<double> y = std::nullopt);
    QPointF getMovePos() const { return row_->position(); }

private:
    void createContent() override;

    Group* row_ = nullptr;
    std::optional<double> leftLimit_;
};

}  // namespace vl
