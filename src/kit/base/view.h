#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "kit/base/QV_Text.h"
#include "kit/base/press.h"
#include "kit/base/styles.h"

namespace vl {

/// The base of every widget, card and overlay: a group, laid out around its origin, that is counted per
/// class.
class View : public Group {
public:
    /// "7_card_dashboard" for the seventh of its class, or the class name alone.
    const QString& id() const { return id_; }

    Placed<QV_Text>& addText(const QString& text, TextStyle style, Fit fit = {}) {
        return add<QV_Text>(text, std::move(style), fit);
    }

protected:
    explicit View(const QString& className, Identity identity = Identity::Numbered);

private:
    QString id_;
};

}  // namespace vl
