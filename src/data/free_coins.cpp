/*
 * Reads the coin rewards from the save record and keeps the mail address that waits for its token.
 * The address and its timestamp are set and cleared together, and an old address goes only when
 * dropExpiredAddress is called.
 */
#include "data/free_coins.h"

#include <QRegularExpression>

#include "core/globals.h"
#include "core/times.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr qint64 kTokenSeconds = 10 * kMinuteSeconds;

}  // namespace

CoinRewards CoinRewards::stored() {
    const Json settings = saveFile().settings();
    // Missing settings fall back to these defaults, except for the mail bonus, which stays empty.
    return {.video = settings["ad_coins"].number().value_or(4),
            .firstBonus = settings["ad_bonus1"].number().value_or(5),
            .secondBonus = settings["ad_bonus2"].number().value_or(20),
            .invitation = settings["freebie_amount"].asNumber().value_or(0),
            .isInvitationOpen = saveFile().json()["freebie_used"].boolean() == false,
            .email = saveFile().verified() ? std::nullopt : settings["email_bonus"].number()};
}

bool containsMailAddress(const QString& text) {
    static const QRegularExpression address(R"([A-Za-z0-9.%+-]@[A-Za-z0-9.%+-]+\.[A-Za-z0-9]{2})");
    return text.contains(address);
}

void setPendingAddress(const QString& address) {
    saveFile().setTempEmail(address);
    saveFile().setTempEmailTimestamp(double(now()));
}

void dropPendingAddress() {
    saveFile().setTempEmail(std::nullopt);
    saveFile().setTempEmailTimestamp(std::nullopt);
}

void dropExpiredAddress() {
    const auto requestedAt = saveFile().tempEmailTimestamp();
    // At exactly 600 seconds the address is still kept.
    if (requestedAt && double(now()) - *requestedAt > kTokenSeconds)
        dropPendingAddress();
}

}  // namespace vl
