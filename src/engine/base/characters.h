#pragma once

#include <QString>

namespace vl {

// Texts are counted and cut by character (code point), where QString counts 16-bit units.

/// The length in characters.
qsizetype characterCount(const QString& text);

/// The first characters of a text. It is never cut inside a character.
QString firstCharacters(const QString& text, qsizetype count);

/// The last characters of a text. It is never cut inside a character.
QString lastCharacters(const QString& text, qsizetype count);

}  // namespace vl
