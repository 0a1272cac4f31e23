#pragma once

#include "core/save_file.h"

namespace vl {

/// Keeps a save record as one JSON object in a file of the documents folder.
class QV_SaveGame {
public:
    explicit QV_SaveGame(QString fileName) : fileName_(std::move(fileName)) {}

    void initialize(QString fileName) { fileName_ = std::move(fileName); }

    /// Replaces the file whole. After a failure, which is logged, the old file is as it was.
    bool saveGame(const SaveFile& record) const;

    /// Sets each top-level member of the file in the record. A missing or broken file changes nothing.
    void loadGame(const SaveFile& record) const;

private:
    QString fileName_;
};

}  // namespace vl
