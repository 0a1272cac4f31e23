#pragma once

#include "core/alerts.h"
#include "kit/base/android_button_handler.h"
#include "kit/base/view.h"

namespace vl {

class ControllerMenu;

/// The view behind `showAlert`: a light box with a title, a message and a row of buttons. It pops in as it is
/// made, and belongs at the content's origin.
class QV_Alert : public View {
public:
    using Options = KitAlert;

    explicit QV_Alert(Options options);

    void show();

    /// Slides out, reports and cleans. Of several calls only the first counts.
    void hide(KitAlert::Result result = {});

    /// Follows a change of the screen; the box keeps its size.
    void update();

    /// Draws the box and what is in it anew, with the texts it was made with.
    void createContent();

    /// Takes away the box and what is in it. The alert stays, and its motions go on.
    void cleanContent();

private:
    void addButtons(const Node& box, double buttonHeight);

    Options options_;
    Node* cover_ = nullptr;
    Group* front_ = nullptr;
    ControllerMenu* padMenu_ = nullptr;
    BackActionHandle backAction_;
    bool isHiding_ = false;
};

}  // namespace vl
