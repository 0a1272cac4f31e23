#pragma once

#include "sandbox/sandbox.h"

namespace vl::sandbox {

/// Steers the sandbox by one line of text and returns what there is to print. Throws `Failure`.
///
///     fail ENDPOINT [CODE [MESSAGE]]    delay ENDPOINT MS       coins NUMBER
///     drop ENDPOINT                     hold ENDPOINT           track NAME [DAYS_AGO]
///     garble ENDPOINT                   release [ENDPOINT]      support TEXT
///     forge ENDPOINT                    once FAULT…             alert NAME TEXT
///     recount ENDPOINT COUNT            requests [ENDPOINT]     advance
///     reply ENDPOINT BODY               token                   reject [STATUS]
///     channel NAME FOLLOWERS [VIEWS [VIEWS_PER_DAY]]
QString runCommand(Sandbox& sandbox, const QString& line);

}  // namespace vl::sandbox
