#pragma once

#include <gtest/gtest.h>

#include "core/globals.h"
#include "drive/driver.h"
#include "screens/main/card_footer.h"
#include "screens/main/scene_main.h"
#include "support/printers.h"

namespace vl {

/// The app on its main scene, once the answers of the start have arrived.
class MainApp : public Driver {
public:
    explicit MainApp(Options options = {}) : Driver(std::move(options)) { settle(); }

    /// Long enough for a lookup and for whatever slides or fades after it.
    void settle() { wait(700); }

    void press(const QString& name) {
        tap(name);
        settle();
    }

    void open(const LookupRequest& request) {
        find<scene_main>().searchAccount(request);
        settle();
    }

    QString tab() const { return find<card_footer>().getTabName(); }
    QString idOf(const QString& handle) const { return sandbox().channel(handle).id(); }
    size_t calls(const QString& endpoint) const { return sandbox().requests(endpoint).size(); }
};

}  // namespace vl
