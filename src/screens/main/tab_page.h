#pragma once

#include "kit/base/view.h"

namespace vl {

/// The names under which the footer and its events know the four pages.
namespace page {
inline constexpr char kHome[] = "home";
inline constexpr char kPopular[] = "popular";
inline constexpr char kProfile[] = "profile";
inline constexpr char kMenu[] = "menu";
}  // namespace page

/// A page between the header and the footer, laid out around its centre on a background that swallows
/// touches.
class TabPage : public View {
public:
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

    /// What the header's share button does while the page shows; empty for no button.
    virtual Callback shareAction() { return {}; }

protected:
    TabPage(const QString& className, QSizeF size, Color background) : View(className), box_(centred(size)) {
        add<Rect>(size, background).swallowTouches();
    }

    const QRectF& box() const { return box_; }

private:
    QRectF box_;
};

}  // namespace vl
