#pragma once

#include "core/json.h"
#include "engine/base/task.h"

namespace vl {

/// Whether the value is no object or list, or one with nothing in it.
inline bool is_table_empty(const Json& value) {
    return value.size() == 0;
}

inline size_t count_table(const Json& table) {
    return table.size();
}

/// Stores a plain value under `key`, or else a copy of each of the source's members under its own key.
inline void deep_copy(const Json& source, const Json& destination, const QString& key) {
    if (source.isTable())
        destination.merge(source.clone());
    else
        destination.set(key, source);
}

/// Cancels every timer of a list or a map. One that has ended is passed over.
template <class Table>
void cancelTimers(const Table& timers) {
    for (const auto& entry : timers) {
        if constexpr (std::is_convertible_v<decltype(entry), Task>)
            entry.cancel();
        else
            entry.second.cancel();
    }
}

}  // namespace vl
