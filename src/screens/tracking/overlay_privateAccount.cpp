/*
 * Supplies the fixed wording, pictures, colours and fonts for a pane of two questions and answers
 * about private accounts; laying them out is left to the base class.
 */
#include "screens/tracking/overlay_privateAccount.h"

#include "core/setup.h"

namespace vl {
namespace {

// Adjacent literals join into one string, so a piece that runs on carries its own trailing space,
// and the blank line starts a second paragraph.
constexpr char kHowItWorks[] =
    "Private accounts can be tracked. However, stats will only be gathered if/when they go public.\n\n"
    "At that moment - up till the time they go back private, all data will be tracked and you will be able "
    "to view it at your leisure.";
constexpr char kWhyPublic[] =
    "There could be multiple reasons, but one common reason is in order to buy likes or followers they have "
    "to. Use the dashboard analysis to identify behavior oddities.";

}  // namespace

overlay_privateAccount::overlay_privateAccount(const Options& options)
    : InfoPane(options,
               {.ground = setup().COLOR_SECONDARY, .heading = bold(27), .body = regular(24), .gap = 20},
               {{"How do Private Accounts work?", kHowItWorks, "privateQuestion.png", {375, 90}},
                {"Why do Private accounts go public?", kWhyPublic, "analysisExample.png", {478, 189}}}) {}

}  // namespace vl
