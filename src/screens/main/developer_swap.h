#pragma once

namespace vl {

class Node;

/// Sets the user's save record aside, asks for a user id and restarts the app as that user. When a file
/// cannot be written, the user stays who they are. Everything is given up when `holder` is cleaned.
void becomeTestUser(Node& holder);

/// Restarts the app on the record that was set aside, unless that cannot be read or written back.
void restoreOwnUser();

}  // namespace vl
