/*
 * Lays out the invitation as a centred column that starts a quarter of the page's height above the
 * middle, at -200 on a page 800 high, with the title and the text each hung below the item before.
 */
#include "screens/main/tab_profileEmpty.h"

#include "core/setup.h"

namespace vl {

tab_profileEmpty::tab_profileEmpty(QSizeF size) : TabPage("tab_profileEmpty", size, setup().COLOR_PRIMARY) {
    constexpr double kIconSide = 40;
    constexpr double kGap = 15;
    const Node& flag =
        add<Image>(iconImage("Flag.png"), kIconSide).tinted(setup().COLOR_SUBTEXT).topAt(-size.height() / 4);
    const Node& title = addText("Track a channel(s)", titleFont(26)).below(flag, kGap);
    addText("Search & Track a channel and get in-depth insights, goals, and data - all without logging in!",
            titleFont(22).in(setup().COLOR_SUBTEXT), wrapped(0.75 * size.width()))
        .below(title, kGap);
}

}  // namespace vl
