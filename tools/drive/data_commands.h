#pragma once

#include "drive/script.h"

namespace vl {

/// Looks an account up without any screen, and prints the record of each answer, local ones too, as a line of
/// JSON. A final answer without a record prints its error.
void lookupCommand(const Step& step);

/// Searches the service, and prints the rows or the error as one line of JSON.
void searchCommand(const Step& step);

}  // namespace vl
