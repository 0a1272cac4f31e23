#pragma once

#include "screens/main/tab_page.h"

namespace vl {

/// The page behind the Settings tab: support, sharing, the colour scheme and the app's version.
class tab_menu : public TabPage {
public:
    explicit tab_menu(QSizeF size);

private:
    /// Gives the row's icon.
    Node& addRow(const QString& text, const QString& icon, Callback action);
    void addDeveloperRow();
    void addVersion();
    void showOtherApps();
    void showAlertLog();

    double nextTop_;
    Weak<Node> otherApps_;
};

}  // namespace vl
