#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// The Track and Compare buttons at the top of the account screen's stack.
class ActionBar : public Card {
public:
    struct Options {
        double width = cardWidth();
        AccountRecord profile;
        Callback trackAccount;
        Callback compare;
    };

    explicit ActionBar(Options options);
    void update(AccountRecord profile);

private:
    void createContent() override;

    Options options_;
};

/// A card of one line that leads somewhere: a picture, a label and an arrow.
class ActionRow : public Card {
protected:
    struct Face {
        QSizeF size;
        QString picture;
        QSizeF pictureSize;
        QString label;
    };

    using Card::Card;

    void addRow(const Face& face, Callback action);
};

/// The row that starts or stops tracking.
class card_track : public ActionRow {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 60;
        AccountRecord profile;
        Callback trackAccount;
    };

    explicit card_track(Options options);
    void update(AccountRecord profile);

private:
    void createContent() override;

    Options options_;
};

/// The row that opens the live follower count.
class card_view_live : public ActionRow {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 60;
        Callback callBack;
    };

    explicit card_view_live(Options options);

private:
    void createContent() override;

    Options options_;
};

}  // namespace vl
