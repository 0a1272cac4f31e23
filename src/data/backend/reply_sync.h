#pragma once

#include "core/json.h"

namespace vl {

/// Decodes a text from the backend. Absent when it is no JSON, or nested so deeply that a save record which
/// held it could not be read back.
Json decodeBackendText(const QByteArray& text);

/// Saves the user's id, coins, settings and flags from the `data` of a reply whose signature is good.
void storeAccountFields(const Json& data);

/// Handles what the `data` of any reply may bring: shows its special message, saves its lists, and turns its
/// schedules into local hours.
void takeCommonFields(const Json& data);

}  // namespace vl
