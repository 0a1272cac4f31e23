#pragma once

#include <QString>

namespace vl {

/// How an object of the kit is counted and named.
enum class Identity {
    /// Counted, and named "7_QV_Text" for the seventh of its class.
    Numbered,
    /// Counted, and named after its class alone, like all others of its kind.
    Shared,
    /// Named after its class, and left out of the count.
    Uncounted,
};

inline Identity identityFor(bool unique_object) {
    return unique_object ? Identity::Numbered : Identity::Shared;
}

/// Counts the new object in `QVG`, unless it is uncounted, and returns its count.
int countInstance(const QString& className, Identity identity);

/// The id of the object that was counted as `count`.
QString instanceId(const QString& className, Identity identity, int count);

}  // namespace vl
