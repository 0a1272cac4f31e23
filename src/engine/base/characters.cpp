/*
 * Walks grapheme boundaries with Qt's finder and turns them into counts or cut positions in 16-bit
 * units.
 */
#include "engine/base/characters.h"

#include <QTextBoundaryFinder>

namespace vl {

qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Starting at 0, each step passes one character, and -1 marks the end, so an empty text counts
    // 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // Stops at the text's end, so too large a count gives the whole text; zero or less gives none.
    for (; count > 0 && end < text.size(); --count)
        end = finder.toNextBoundary();
    return text.left(end);
}

QString lastCharacters(const QString& text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    for (; count > 0 && start > 0; --count)
        start = finder.toPreviousBoundary();
    return text.mid(start);
}

}  // namespace vl
