#pragma once

#include "core/save_file.h"

namespace vl {

/// Keeps a save record as one JSON object in a file of the documents folder.
class QV_SaveGame {
public:
    /// Scrambling only keeps the file from being read at a glance. The app's own saves are plain.
    enum class Form { Plain, Scrambled };

    explicit QV_SaveGame(QString fileName, Form form = Form::Plain)
        : fileName_(std::move(fileName)), form_(form) {}

    void initialize(QString fileName) { fileName_ = std::move(fileName); }

    /// Replaces the file whole. After a failure, which is logged, the old file is as it was.
    bool saveGame(const SaveFile& record) const;

    /// Sets each top-level member of the file in the record. A missing or broken file changes nothing.
    void loadGame(const SaveFile& record) const;

private:
    QString fileName_;
    Form form_;
};

}  // namespace vl
