#pragma once

namespace vl {

/// Opens the app's page in the device's store.
void showStorePage();

/// Opens the store's form for rating the app.
void showStoreRating();

}  // namespace vl
