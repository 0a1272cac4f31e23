#include "core/save_game.h"

#include "core/data_files.h"

namespace vl {

bool QV_SaveGame::saveGame(const SaveFile& record) const {
    return !fileName_.isEmpty() && writeDataFile(fileName_, record.json());
}

void QV_SaveGame::loadGame(const SaveFile& record) const {
    record.json().merge(loadDataFile(fileName_));
}

}  // namespace vl
