#pragma once

#include <QString>

namespace vl {

/// The name whole if it has at most `longest` characters, else its first `kept` characters and "...".
QString cutName(const QString& name, qsizetype longest, qsizetype kept);

/// Raises the letters a to z and leaves every other character alone.
QString upperAscii(QString text);

}  // namespace vl
