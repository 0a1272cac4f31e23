/*
 * Fills the hooks of QVG() while a KitServices lives and empties them when it ends.
 */
#include "kit/kit_services.h"

#include "core/globals.h"
#include "kit/dialogs/QV_Alert.h"
#include "kit/dialogs/card_alert.h"

namespace vl {

KitServices::KitServices() {
    QVG().android_button_handler = &backKey_;
    QVG().showAlert = [](KitAlert options) { stage().add<QV_Alert>(std::move(options)); };
    QVG().alert = [](AlertCard options) { stage().add<card_alert>(std::move(options)).show(); };
}

KitServices::~KitServices() {
    // Views may use the services as they end.
    stage().clear();
    // backKey_ is a member, so this pointer must not outlive the object.
    QVG().android_button_handler = nullptr;
    QVG().showAlert = nullptr;
    QVG().alert = nullptr;
}

}  // namespace vl
