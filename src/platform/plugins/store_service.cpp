/*
 * Opens the listing's web address through the current device's shell.
 */
#include "platform/plugins/store_service.h"

#include "platform/device.h"

namespace vl {

void LocalStore::showPage(const StoreListing& listing) {
    device().shell().openUrl(listing.webAddress);
}

}  // namespace vl
