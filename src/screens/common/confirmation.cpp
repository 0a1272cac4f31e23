/*
 * Shows an alert with two answers and runs the callback only for "yes"; every other way of closing
 * it does nothing.
 */
#include "screens/common/confirmation.h"

#include "core/alerts.h"
#include "core/translator.h"

namespace vl {
namespace {

// Buttons are counted from 1 in the order they are listed, so this must change if the list does.
constexpr int kYesButton = 2;

}  // namespace

void askToConfirm(const QString& title, const QString& question, Callback onYes) {
    showAlert({.title = title,
               .message = question,
               .buttons = {translate("cancel"), translate("yes")},
               .onClose = [onYes = std::move(onYes)](KitAlert::Result result) {
                   if (result.index == kYesButton)
                       call(onYes);
               }});
}

}  // namespace vl
