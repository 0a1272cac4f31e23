#pragma once

#include "core/metrics.h"
#include "kit/base/overlay.h"

namespace vl {

class EventRecord;

/// The page that lists the custom alerts that have fired, for all of the user's accounts.
class overlay_alertHistory : public Overlay {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        Color backgroundColor = kWhite;
        Callback onClose;
    };

    explicit overlay_alertHistory(Options options);

    /// Empties the list and fetches it again.
    void update_content();

private:
    Placed<Group>& addRow(const EventRecord& alert);

    Options options_;
    ScrollView* list_ = nullptr;
    Task fetch_;
};

}  // namespace vl
