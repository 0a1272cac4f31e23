#pragma once

#include <QStringList>

#include <map>
#include <optional>

#include "engine/base/characters.h"

class QRegularExpression;

namespace vl {

/// The ASCII blanks. Trimming leaves others, such as the no-break space, alone.
inline constexpr char kWhiteSpace[] = " \t\n\r\v\f";

/// The text, or its first characters and "..." when it has more than `count`.
QString ellipsized(const QString& text, qsizetype count);

QString string_trim(const QString& text);

/// The runs of characters between any of the separators; none is empty.
QStringList string_split(const QString& text, const QString& separators = kWhiteSpace);

/// The trimmed fields between the separators, by their number from 1. Empty fields are counted but left out.
std::map<int, QString> splitstr(const QString& text, const QString& separator,
                                std::optional<int> mostSplits = {});
std::map<int, QString> splitstr(const QString& text, const QRegularExpression& separator,
                                std::optional<int> mostSplits = {});

/// Touches only an ASCII letter.
QString firstToUpper(QString text);

/// What is wrong with a mail address, or nothing. It is strict: "+" and a domain with two dots are refused.
std::optional<QString> validateEmail(const QString& address);

}  // namespace vl
