#pragma once

#include "core/metrics.h"
#include "kit/base/overlay.h"
#include "kit/base/scroll_host.h"

namespace vl {

/// A sheet from below on which one of an account's metrics is picked.
class overlay_bottom_menu : public Overlay, public DragReceiver {
public:
    struct Choice {
        QString key;
        QString name;
        /// The name of a resource, and its size.
        QString logo;
        double width = 0;
        double height = 0;
    };

    struct Options {
        double width = metrics().ScreenWidth;
        double height = 740;
        QString title = "DISPLAY";
        Color backgroundColor = kWhite;
        /// The row of this key shows its icon.
        QString selectedKey = "followers";
        std::vector<Choice> choiceList = editionChoices();
        /// Gets the picked key, or nothing when the sheet was dismissed.
        std::function<void(std::optional<QString> key)> onClose;
    };

    static std::vector<Choice> editionChoices();

    explicit overlay_bottom_menu(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<QString> key);

private:
    Node& addRow(const Choice& choice, double top);

    // A drag that begins on a row goes on as a swipe of the sheet.
    bool isScrolling() const override { return false; }
    void stop_scroll() override {}
    void takeFocus(const Touch&) override { stage().input().setFocus(backdrop()); }

    Options options_;
};

}  // namespace vl
