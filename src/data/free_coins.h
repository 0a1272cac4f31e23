#pragma once

#include <QString>

#include <optional>

namespace vl {

/// What the backend pays for each way of earning coins.
struct CoinRewards {
    /// By the save record as it is now.
    static CoinRewards stored();

    double video = 0;
    /// For the fifth and the tenth video of every ten.
    double firstBonus = 0;
    double secondBonus = 0;
    double invitation = 0;
    bool isInvitationOpen = false;
    /// Nothing once the address is verified, or when the backend offers nothing for it.
    std::optional<double> email;
};

/// Whether a mail address stands somewhere in the text. The check is loose; the backend has the last word.
bool containsMailAddress(const QString& text);

/// The address that waits for its token, from now on.
void setPendingAddress(const QString& address);
void dropPendingAddress();

/// A token is good for ten minutes.
void dropExpiredAddress();

}  // namespace vl
