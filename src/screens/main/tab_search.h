#pragma once

#include "screens/main/lookup_request.h"
#include "screens/main/tab_page.h"

namespace vl {

class CollectionBrowser;

/// The Popular page: a bar of collections above the ranked list of the chosen one, which follows what the
/// user types into the header.
class tab_search : public TabPage {
public:
    struct Options {
        QSizeF size;
        LookupHandler openProfile;
    };

    explicit tab_search(Options options);

    /// Builds the bar anew and opens the first collection.
    void update();

    /// Only says so in the debug lines: the collections fetch themselves when they are old.
    void getPromotions();
    void refresh() { getPromotions(); }

    /// Shares a picture of the open list, if there is one.
    void share();
    Callback shareAction() override {
        return guarded([this] { share(); });
    }

private:
    void openEntry(const AccountRecord& entry, bool isTrendItem);

    Options options_;
    Weak<CollectionBrowser> browser_;
};

}  // namespace vl
