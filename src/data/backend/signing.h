#pragma once

#include "core/json.h"

namespace vl {

/// Adds the call count, the edition, the app's version and language, and the signature over them to a
/// request's fields. Each request takes the next count of the save record.
void signRequest(const Json& fields);

/// The signature that a reply with this `data` must bear. Data without a user id or coins can have none.
std::optional<QString> replySignature(const Json& data);

}  // namespace vl
