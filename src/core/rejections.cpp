/*
 * Looks up the explanation for a refused video in a fixed table and joins it with the policy host
 * from the settings. `getGoogleRejection` searches the rows by key, falls back to the first one
 * and returns a `Rejection` with texts of its own. The settings are read at each call, so
 * `setup()` must be ready by then.
 */
#include "core/rejections.h"

#include "core/setup.h"

namespace vl {
namespace {

// One line of the table. Its members are plain pointers to literals, so that the whole table can
// be a compile-time constant; the strings are made when a row is returned.
struct Row {
    const char* key;
    const char* reason;
    int level;
    // A path without its host, beginning with a slash.
    const char* helpPath;
    const char* msg;
};

// The table's rows share these two paths, so a policy page that moves is changed in one place.
constexpr char kContentPolicy[] = "/adspolicy/answer/6015406";
constexpr char kMisleadingPolicy[] = "/adspolicy/answer/6020955";

// The first row doubles as the answer for unknown keys, so a new row must not go before it. Keys
// should stay unique, because the search stops at the first match. The order of the other rows
// does not matter.
constexpr Row GOOGLE_REJECTIONS_ENUM[] = {
    {"INAPPROPRIATE", "Inappropriate Content", 1, kContentPolicy,
     "Google found this video to contain inappropriate content, so it has been disapproved. If you have any "
     "questions or would like further details, please reach out to us."},
    {"SHOCKING", "Shocking Content", 1, kContentPolicy,
     "The video was disapproved by Google because it included content that is considered inappropriate, such "
     "as profanity and/or violence. If you have any questions or would like further details, please reach "
     "out to us."},
    {"DANGEROUS", "Dangerous Content", 1, kContentPolicy,
     "Google found this video to contain dangerous content, so it has been disapproved. Contact us to find "
     "out more."},
    {"SEXUAL", "Sexually explicit Content", 3, kContentPolicy,
     "Google found this video to contain sexually explicit content, so it has been disapproved. Contact us "
     "to find out more."},
    {"SEXUAL_COMPENSATION", "Compensated sexual acts", 3, kContentPolicy,
     "Google found this video to contain compensated sexual acts, so it has been disapproved. Contact us to "
     "find out more."},
    {"SEXUAL_CHILD", "Child sexual abuse imagery", 3, kContentPolicy,
     "Google found this video to contain child sexual abuse imagery, so it has been disapproved. Contact us "
     "to find out more."},
    {"SENSITIVE", "Sensitive events", 1, kContentPolicy,
     "Google found this video to contain content about sensitive Events, so it has been disapproved. Contact "
     "us to find out more."},
    {"ANIMAL", "Animal Cruelty", 1, kContentPolicy,
     "Google found this video to contain Animal cruelty content, so it has been disapproved. Contact us to "
     "find out more."},
    {"MAIL_BRIDES", "Mail-Order Brides", 1, kContentPolicy,
     "Google found this video to contain content about mail-order brides, so it has been disapproved. "
     "Contact us to find out more."},
    {"POLITICAL", "Hacked Political Materials", 1, kContentPolicy,
     "Google found this video to contain hacked political materials content, so it has been disapproved. "
     "Contact us to find out more."},
    {"RESTRICTED_ACCESS_VIDEO", "Age Restricted Content", 1, kContentPolicy,
     "This video is age restricted, so it has been disapproved. If you have any questions or would like "
     "further details, please reach out to us."},
    {"MISLEADING", "Misleading representation", 1, kMisleadingPolicy,
     "Google found this video to contain misleading statements, obscuring, or omitting material information "
     "about your identity, affiliations, or qualifications. If you have any questions or would like further "
     "details, please reach out to us."},
};

}  // namespace

Rejection getGoogleRejection(const QString& key) {
    // Compares the whole key, case included: "SEXUAL" does not stop at "SEXUAL_CHILD", and
    // "sexual" matches nothing.
    const Row* found =
        std::ranges::find_if(GOOGLE_REJECTIONS_ENUM, [&](const Row& row) { return key == row.key; });
    // The end of the table must not be dereferenced, so a failed search is replaced by row 0 here.
    // An empty key takes this way too, which means that the caller gets a complete answer for
    // whatever it passes.
    const Row& row = found == std::end(GOOGLE_REJECTIONS_ENUM) ? GOOGLE_REJECTIONS_ENUM[0] : *found;
    return {row.reason, row.level, setup().ad_policy_host + row.helpPath, row.msg};
}

}  // namespace vl
