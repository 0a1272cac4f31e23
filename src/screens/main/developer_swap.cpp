/*
 * Swaps the running user for a test user and back by exchanging the save record and reloading the
 * app. Going out, the current record is written to a side file, a dialog asks for an id, and a
 * fresh record for that id is adopted. Coming back, the side file is loaded, adopted and then
 * removed. Both ways end in adopt() followed by restart(), and a failed write stops them before
 * the reload.
 */
#include "screens/main/developer_swap.h"

#include "core/globals.h"
#include "core/native_ui.h"
#include "core/setup.h"
#include "engine/base/log.h"
#include "kit/dialogs/overlay_input.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr char kAsideFile[] = "save_stateOld.json";
constexpr int kShortestIdBytes = 3;

// Falls back to the test id when the dialog gave no answer, when the left button was pressed, or
// when the text is too short. Length counts UTF-8 bytes: "ab" has 2 and falls back, "é1" has 3 and
// is taken.
QString chosenUserId(const std::optional<overlay_input::Answer>& answer) {
    const bool isSubmitted = answer && answer->which != DialogAnswer::left;
    return isSubmitted && answer->text.toUtf8().size() >= kShortestIdBytes ? answer->text
                                                                           : "TESTUSER_" + setup().GAME_NAME;
}

// Writes to disk before it touches memory, so a failed write leaves the running record as it was.
bool adopt(const SaveFile& record) {
    if (!QVG().save.saveGame(record))
        return false;
    QVG().saveFile = record;
    return true;
}

void restart() {
    setActivityIndicator(true, "tab_menu");
    QVG().QV_Event_reload.dispatch();
}

void startAs(const QString& userId) {
    const SaveFile record = SaveFile::fresh(userId, setup().accounts_allowed);
    // Must come before adopt(), after which saveFile() is the new record and the old colour scheme
    // is out of reach.
    record.setColorScheme(saveFile().colorScheme());
    record.setNewUserTest(1);
    if (adopt(record))
        restart();
}

}  // namespace

void becomeTestUser(Node& holder) {
    if (!QV_SaveGame(kAsideFile).saveGame(saveFile()))
        return;
    // The dialog also reports when it is torn down with the app, which must restart nothing: hence the timer.
    const auto onClose = [&holder](const std::optional<overlay_input::Answer>& answer) {
        holder.after(0, [userId = chosenUserId(answer)] { startAs(userId); });
    };
    present<overlay_input>(holder, {.title = "User ID (blank for new user)",
                                    .input_suggestion = "User ID",
                                    .buttonLeft = "New User",
                                    .buttonRight = "Submit",
                                    .width = 0.9 * metrics().ScreenWidth,
                                    .height = 240,
                                    .onClose = holder.guarded(onClose)});
}

void restoreOwnUser() {
    const SaveFile record;
    QV_SaveGame(kAsideFile).loadGame(record);
    if (record.isEmpty())
        return logWarning("There is no save record to restore");
    if (!adopt(record))
        return;
    // Removed only after the record is adopted, so a failed write leaves the file for another try.
    device().files().remove({Folder::Documents, kAsideFile});
    restart();
}

}  // namespace vl
