/*
 * Keeps JSON in files through the device's file store and judges a file's age by its modification
 * time.
 */
#include "core/data_files.h"

#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "platform/device.h"

namespace vl {

FileAge shouldUpdateFile(const File& file, qint64 limitSeconds) {
    const auto modified = device().files().modified(file);
    if (!modified)
        return FileAge::Missing;
    // A modification time in the future gives a negative age and counts as young.
    return now() - *modified < limitSeconds ? FileAge::Young : FileAge::Stale;
}

Json loadDataFile(const QString& name, const Json& fallback, Folder folder) {
    const auto bytes = device().files().read({folder, name});
    if (!bytes)
        return fallback;
    const Json value = Json::parse(*bytes);
    if (!value.isAbsent())
        return value;
    // Only a file that was read but not parsed is logged; a missing one falls back silently.
    logWarning("Could not decode " + name);
    return fallback;
}

// Pass an object or a list: `loadDataFile` treats a bare value as broken.
bool writeDataFile(const QString& name, const Json& value) {
    return device().files().write({Folder::Documents, name}, value.encode());
}

}  // namespace vl
