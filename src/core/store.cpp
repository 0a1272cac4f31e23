/*
 * Opens the store's page or rating form through the store plugin, with the app's identifiers read
 * from the current setup at each call.
 */
#include "core/store.h"

#include "core/setup.h"
#include "platform/plugins/plugins.h"
#include "platform/plugins/store_service.h"

namespace vl {
namespace {

StoreListing listing() {
    return {setup().IOS_APP_ID, setup().ANDROID_PACKAGE_NAME, setup().DOWNLOAD_URL};
}

}  // namespace

void showStorePage() {
    plugins().store->showPage(listing());
}

void showStoreRating() {
    plugins().store->showRating(listing());
}

}  // namespace vl
