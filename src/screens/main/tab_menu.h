#pragma once

#include "screens/main/tab_page.h"

namespace vl {

/// The page behind the Settings tab: support, sharing, the colour scheme and the app's version.
class tab_menu : public TabPage {
public:
    explicit tab_menu(QSizeF size);

    /// Builds the rows anew, with the mark on the inbox's row while a message is unread.
    void update();

    /// What the inbox's row does.
    void openInbox();

private:
    /// Gives the row's icon.
    Node& addRow(const QString& text, const QString& icon, Callback action);
    void addDeveloperRow();
    void addVersion();
    void showOtherApps();
    void showAlertLog();

    Group& rows_;
    double nextTop_ = 0;
    Weak<Node> otherApps_;
};

}  // namespace vl
