#pragma once

#include "core/json.h"

namespace vl {

struct PushEvent {
    QString message;
    /// Whether the app was in the foreground when the push came.
    bool isActive = true;
    /// Absent when the push carried no data.
    Json extra;

    bool announcesMessage() const { return extra["is_msg"].isTruthy(); }
};

struct UnreadMessageEvent {
    enum class Phase { set, remove };

    Phase phase = Phase::remove;
    /// The newest message, when it is unread.
    Json msg;
};

struct FooterEvent {
    /// `set` asks the footer for a page; with `selected` the footer tells which page it has gone to.
    enum class Phase { set, selected };

    Phase phase = Phase::set;
    QString page;
    QString title;
};

/// An input event of a search field.
struct KeyboardEvent {
    enum class Phase { began, editing, submitted, ended };

    Phase phase = Phase::began;
    QString text;
};

}  // namespace vl
