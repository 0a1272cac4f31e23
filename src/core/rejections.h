#pragma once

#include <QString>

namespace vl {

/// Why the ad network refused a campaign's video.
struct Rejection {
    QString reason;
    int level = 1;
    /// The address of the policy page.
    QString help;
    QString msg;
};

/// Takes a refused campaign's order status. An unknown one counts as inappropriate content.
Rejection getGoogleRejection(const QString& key);

}  // namespace vl
