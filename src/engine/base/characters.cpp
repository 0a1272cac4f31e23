#include "engine/base/characters.h"

namespace vl {

qsizetype characterCount(const QString& text) {
    return text.toUcs4().size();
}

QString firstCharacters(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count)
        end += text[end].isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

QString lastCharacters(const QString& text, qsizetype count) {
    qsizetype start = text.size();
    for (; count > 0 && start > 0; --count) {
        const bool isPair =
            start >= 2 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate();
        start -= isPair ? 2 : 1;
    }
    return text.mid(start);
}

}  // namespace vl
