#pragma once

#include <QString>

namespace vl {

// Texts are counted and cut by what a reader sees as one character: a letter with its accents, a flag, an
// emoji with its skin tone or a family joined into one picture. QString counts 16-bit units, and even a count
// of code points would split a flag in two.

/// The length in characters.
qsizetype characterCount(const QString& text);

/// The first characters of a text. It is never cut inside a character.
QString firstCharacters(const QString& text, qsizetype count);

/// The last characters of a text. It is never cut inside a character.
QString lastCharacters(const QString& text, qsizetype count);

}  // namespace vl
