#pragma once

#include <QStringList>

#include "kit/base/view.h"

namespace vl {

/// The pop-over in which an offer's region is picked. It covers the screen from the stage's origin, and a tap
/// beside its card closes it; after a pick it stays until its opener cleans it.
class card_geochooser : public View {
public:
    struct Options {
        QStringList items;
        /// The card stands above this point, which is given in content coordinates.
        QPointF target;
        double width = 0;
        double height = 166;
        std::function<void(const QString& code)> callBack;
    };

    explicit card_geochooser(Options options);

private:
    Placed<RoundedRect>& addCard();
    void addFlags(const Node& card);

    Options options_;
};

}  // namespace vl
