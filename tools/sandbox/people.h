#pragma once

#include "sandbox/call.h"

namespace vl::sandbox {

/// The user's flags, the server's settings and the trending accounts.
Json getPerson(Call& call);

Json startVideo(Call& call);
Json endVideo(Call& call);
Json grantFreebie(Call& call);
Json redeemPromoCode(Call& call);
Json sendEmailToken(Call& call);
Json verifyEmail(Call& call);

/// The token that the person was last sent and has not used yet.
QString pendingEmailToken(const Person& person);

Json getMessages(Call& call);
Json readMessage(Call& call);
Json sendMessage(Call& call);
void addSupportMessage(const Person& person, const QString& body, qint64 time);

}  // namespace vl::sandbox
