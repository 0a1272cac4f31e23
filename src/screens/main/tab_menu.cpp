/*
 * Lays out the settings page as a column of rows to press, with the version at its foot. `update`
 * clears the column and builds it from the top. `addRow` advances `nextTop_` by one pitch per row
 * and hands back the icon, which is how the unread mark finds its place beside the mail row.
 */
#include "screens/main/tab_menu.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "core/store.h"
#include "kit/base/overlay.h"
#include "platform/device.h"
#include "screens/main/developer_swap.h"
#include "screens/main/support_messages.h"
#include "screens/main/unread_mark.h"
#include "screens/tracking/overlay_alertHistory.h"
#include "services/overlay_ternix.h"

namespace vl {
namespace {

constexpr double kRowPitch = 72;
constexpr double kIconSide = 40;
constexpr double kMargin = 30;
constexpr double kGap = 16;
constexpr double kSwapDelayMs = 60;

void shareApp() {
    Shell& shell = device().shell();
    const QString invitation = translate("share_msg");
    // A device that can compose messages gets the invitation as plain text; any other gets an HTML
    // mail with a link.
    if (shell.canComposeMessage()) {
        shell.composeMessage(invitation + setup().NICE_NAME + "! 👉 " + setup().DOWNLOAD_URL);
        return;
    }
    shell.composeMail({.subject = translate("share_msg_title"),
                       .body = "<html><body>" + invitation + "👉 <a href=" + setup().DOWNLOAD_URL + '>' +
                               setup().NICE_NAME + "</a><br> " + translate("share_msg_body_ext") +
                               "</body></html>",
                       .isBodyHtml = true});
}

void switchColorScheme() {
    // A stored 1 becomes 2, and any other value becomes 1. The choice is saved first and then
    // applied from the save record.
    saveFile().setColorScheme(saveFile().colorScheme() == 1 ? 2 : 1);
    setup().setColorScheme(saveFile().colorScheme());
}

}  // namespace

tab_menu::tab_menu(QSizeF size) : TabPage("tab_menu", size, setup().COLOR_PRIMARY), rows_(add<Group>()) {
    update();
}

void tab_menu::update() {
    rows_.clear();
    nextTop_ = box().top() + kGap;
    const bool hasOutlinedBell = setup().is(Network::Instagram) || setup().is(Network::Twitter);
    const Node& mailIcon = addRow(translate("write_us"), "Mail.png", [this] { openInbox(); });
    addUnreadMark(rows_, mailIcon).setVisible(QVG().unreadMessage);
    addRow("Leave a review", "Like.png", showStorePage);
    addRow("Our other apps", "Apps.png", [this] { showOtherApps(); });
    addRow("Custom Alert log", hasOutlinedBell ? "Notifications/Outline.png" : "Notifications/Filled.png",
           [this] { showAlertLog(); });
    addRow("Share Vistaloom", "Share.png", shareApp);
    addRow(setup().isDark() ? "Light mode" : "Dark mode", "logo_white_mini.png", switchColorScheme);
    if (QVG().DEBUGNEWUSER)
        addDeveloperRow();
    addVersion();
}

void tab_menu::openInbox() {
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // holder.
    vl::openInbox(*this);
}

Node& tab_menu::addRow(const QString& text, const QString& icon, Callback action) {
    // The row is placed by its centre: with `nextTop_` at 100 it sits at 136, and the next row
    // starts at 172.
    auto& row = rows_.add<Group>().atY(nextTop_ + kRowPitch / 2);
    nextTop_ += kRowPitch;
    // Invisible, but it gives the row its full width and height, beyond the icon and the text.
    row.add<Rect>(box().width(), kRowPitch, kClear);
    Node& picture = row.add<Image>(iconImage(icon), kIconSide)
                        .tinted(setup().COLOR_SUBTEXT)
                        .leftAt(box().left() + kMargin);
    // The text gets the width that the icon and two margins leave. On a page 600 wide the icon
    // ends at -230, so 300 + 230 - 60 gives 470.
    row.add<QV_Text>(text, titleFont(26), oneLine(box().right() - picture.right() - 2 * kMargin))
        .rightOf(picture, kMargin);
    onPress(row, std::move(action), Feedback::Dim);
    return picture;
}

void tab_menu::addDeveloperRow() {
    // Read once and captured by value, so the row's action always matches the label it was built
    // with.
    const bool isTesting = saveFile().newUserTest() == 1;
    const auto swap = [this, isTesting] { isTesting ? restoreOwnUser() : becomeTestUser(*this); };
    addRow(isTesting ? "Restore Old Save" : "Test As New User", "ToolTip.png",
           [this, swap] { after(kSwapDelayMs, swap); });
}

void tab_menu::addVersion() {
    const Node& line = rows_.add<Rect>(box().width(), 1, hairlineColor()).topAt(nextTop_ + kGap);
    rows_.add<QV_Text>("Version " + numberText(Setup::VERSION), regular(22).in(setup().COLOR_SUBTEXT))
        .leftAt(box().left() + kMargin)
        .topAt(line.bottom() + kMargin);
}

void tab_menu::showOtherApps() {
    // An overlay left from an earlier press goes first, so this page holds one at most.
    otherApps_.clean();
    otherApps_ = present<overlay_ternix>(*this, {.onClose = [this](const Json&) { otherApps_.clean(); }});
}

void tab_menu::showAlertLog() {
    present<overlay_alertHistory>(*this, {});
}

}  // namespace vl
