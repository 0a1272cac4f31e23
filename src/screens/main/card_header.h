#pragma once

#include "screens/lookup/card_searchBar.h"
#include "screens/main/lookup_request.h"

namespace vl {

/// The main scene's top bar: a search bar that brings the Popular page forward while the user types.
class card_header : public View {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 90 + metrics().topInset;
        LookupHandler searchAccount;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit card_header(Options options);

    /// It is always in sight while it exists.
    void show() {}
    void hide() { clean(); }

    void setOnShare(Callback action) { bar_->setOnShare(std::move(action)); }

private:
    void goSearch(const QString& text);

    Options options_;
    card_searchBar* bar_ = nullptr;
};

}  // namespace vl
