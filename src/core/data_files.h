#pragma once

#include "core/json.h"
#include "platform/files.h"

namespace vl {

inline constexpr qint64 kCacheLifeSeconds = 24 * 3600;

enum class FileAge { Missing = -1, Young = 0, Stale = 1 };

/// A file as old as the limit is stale.
FileAge shouldUpdateFile(const File& file, qint64 limitSeconds = kCacheLifeSeconds);

inline bool update_file(const File& file, qint64 limitSeconds = kCacheLifeSeconds) {
    return shouldUpdateFile(file, limitSeconds) != FileAge::Young;
}

/// The JSON in a file, or the fallback when the file is missing or broken.
Json loadDataFile(const QString& name, const Json& fallback = {}, Folder folder = Folder::Documents);

/// Replaces a file of the documents folder, whole or not at all.
bool writeDataFile(const QString& name, const Json& value);

}  // namespace vl
