/*
 * Shortens names and raises their letters for display.
 */
#include "screens/common/account_names.h"

#include "core/texts.h"

namespace vl {

QString cutName(const QString& name, qsizetype longest, qsizetype kept) {
    return characterCount(name) <= longest ? name : ellipsized(name, kept);
}

QString upperAscii(QString text) {
    for (QChar& character : text) {
        // Without this range check, toUpper() would also raise letters such as "é".
        if (character >= 'a' && character <= 'z')
            character = character.toUpper();
    }
    return text;
}

}  // namespace vl
