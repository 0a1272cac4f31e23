#pragma once

#include "core/app_events.h"
#include "core/metrics.h"
#include "screens/main/tab_page.h"

namespace vl {

/// The tab bar along the bottom of the main scene. It also follows the requests of `QV_Event_footer`.
class card_footer : public View {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 84 + metrics().bottomInset;
        /// What `getTabName` tells until a tab is selected.
        QString page = page::kHome;
        /// Called after each change of the selection.
        std::function<void(const FooterEvent&)> callBack;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit card_footer(Options options);

    /// It is always in sight while it exists.
    void show() {}
    void hide() { clean(); }

    /// Selects a page's tab as a tap would. An unknown name selects Popular.
    void setTab(const QString& page);
    void setDefault(const std::optional<QString>& page = std::nullopt) { setTab(page.value_or(page::kHome)); }
    const QString& getTabName() const { return options_.page; }

private:
    struct Tab {
        Image* icon = nullptr;
        Text* label = nullptr;
    };

    void addTab(size_t index, const QRectF& area);
    void select(size_t index);

    Options options_;
    std::vector<Tab> tabs_;
    std::optional<size_t> selected_;
};

/// Asks the footer to go to a page. The page has changed when this returns.
void requestPage(const QString& page);

}  // namespace vl
