/*
 * Moves a save record between memory and its file as JSON text, either plain or as decimal digits.
 * Saving encodes and then scrambles; loading undoes this in reverse order and merges the result
 * into a record that already has its defaults.
 */
#include "core/save_game.h"

#include "engine/base/log.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr int kDigitsPerByte = 3;

/// Bytes are shifted up and down in turn.
int shiftAt(qsizetype index) {
    constexpr int kShift = 37;
    return index % 2 == 0 ? kShift : -kShift;
}

// Writes three digits for each byte, padded with zeros so that the reader can cut at fixed places.
// "AB" is 65 and 66, shifted to 102 and 29, and becomes "102029".
QByteArray scrambled(const QByteArray& text) {
    QByteArray digits;
    for (qsizetype index = 0; index < text.size(); ++index)
        digits +=
            QByteArray::number(quint8(text[index] + shiftAt(index))).rightJustified(kDigitsPerByte, '0');
    return digits;
}

QByteArray unscrambled(const QByteArray& digits) {
    QByteArray text;
    // The division drops one or two leftover digits at the end. The cast to char undoes any wrap:
    // byte 10 at an odd index is stored as 229, and 229 + 37 = 266 comes back as 10.
    for (qsizetype index = 0; index < digits.size() / kDigitsPerByte; ++index)
        text += char(digits.mid(index * kDigitsPerByte, kDigitsPerByte).toInt() - shiftAt(index));
    return text;
}

}  // namespace

bool QV_SaveGame::saveGame(const SaveFile& record) const {
    const QByteArray text = record.json().encode();
    // An empty file name fails before any file is touched.
    return !fileName_.isEmpty() && device().files().write({Folder::Documents, fileName_},
                                                          form_ == Form::Plain ? text : scrambled(text));
}

void QV_SaveGame::loadGame(const SaveFile& record) const {
    const auto bytes = device().files().read({Folder::Documents, fileName_});
    if (!bytes)
        return;
    const Json stored = Json::parse(form_ == Form::Plain ? *bytes : unscrambled(*bytes));
    if (!stored.isObject())
        logWarning(fileName_ + " holds no save record");
    record.json().merge(stored);
}

}  // namespace vl
