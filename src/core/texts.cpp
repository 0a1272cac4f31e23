/*
 * Shortens, trims and splits text, capitalises it and checks mail addresses, without shared state.
 * `string_split` takes each character of its argument as a separator, while `splitstr` takes the
 * whole argument as one; its plain form escapes the separator and leaves the work to the pattern
 * form.
 */
#include "core/texts.h"

#include <QRegularExpression>

#include <stdexcept>

namespace vl {
namespace {

constexpr int kLongestLocalPart = 64;
constexpr int kLongestDomain = 253;

bool isWhiteSpace(QChar character) {
    return QLatin1String(kWhiteSpace).contains(character);
}

}  // namespace

QString ellipsized(const QString& text, qsizetype count) {
    const QString start = firstCharacters(text, count);
    // Only a text that lost something gets the dots, so one of exactly `count` characters stays
    // unchanged.
    return start.size() < text.size() ? start + "..." : text;
}

QString string_trim(const QString& text) {
    QStringView rest = text;
    while (!rest.isEmpty() && isWhiteSpace(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isWhiteSpace(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QStringList string_split(const QString& text, const QString& separators) {
    // Compares whole code points, so a character that takes two QChars is neither torn apart nor
    // half matched.
    const auto stops = separators.toUcs4();
    // Starts with one empty piece so that `last()` is valid from the first character on.
    QStringList pieces{QString()};
    for (const char32_t character : text.toUcs4()) {
        if (stops.contains(character))
            pieces.emplace_back();
        else
            pieces.last() += QString::fromUcs4(&character, 1);
    }
    pieces.removeAll(QString());
    return pieces;
}

std::map<int, QString> splitstr(const QString& text, const QString& separator,
                                std::optional<int> mostSplits) {
    // Escaping makes "." split at dots instead of at every character.
    return splitstr(text, QRegularExpression(QRegularExpression::escape(separator)), mostSplits);
}

std::map<int, QString> splitstr(const QString& text, const QRegularExpression& separator,
                                std::optional<int> mostSplits) {
    // A missing limit passes as 1. An empty pattern is refused because it would match at every
    // position.
    if (separator.pattern().isEmpty() || !separator.isValid() || mostSplits.value_or(1) < 1)
        throw std::invalid_argument("splitstr needs a separator and at least one split");
    std::map<int, QString> fields;
    int number = 0;
    qsizetype start = 0;
    const auto takeFieldUpTo = [&](qsizetype end) {
        // Counts before looking at the content, so "a,,b" gives 1: "a" and 3: "b".
        ++number;
        if (const QString field = string_trim(text.sliced(start, end - start)); !field.isEmpty())
            fields[number] = field;
    };
    // A missing limit is unequal to any number and never ends the loop. With a limit of 1, "a,b,c"
    // gives 1: "a" and 2: "b,c".
    for (auto matches = separator.globalMatch(text); matches.hasNext() && number != mostSplits;) {
        const QRegularExpressionMatch match = matches.next();
        takeFieldUpTo(match.capturedStart());
        start = match.capturedEnd();
    }
    takeFieldUpTo(text.size());
    return fields;
}

QString firstToUpper(QString text) {
    if (!text.isEmpty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = text[0].toUpper();
    return text;
}

// Runs the checks in order and answers with the first that fails. Lengths are counted in UTF-8
// bytes, so "é" counts as two.
std::optional<QString> validateEmail(const QString& address) {
    const QByteArray bytes = address.toUtf8();
    if (bytes.isEmpty() || bytes.endsWith('@'))
        return "Local name is invalid";
    const qsizetype at = bytes.lastIndexOf('@');
    // Without an "@" `at` is -1, and both parts hold the whole text; the pattern at the end
    // refuses such an address.
    const QByteArray local = at < 0 ? bytes : bytes.first(at);
    const QByteArray domain = bytes.sliced(at + 1);

    if (local.size() > kLongestLocalPart)
        return "Local name must be less than 64 characters";
    if (domain.size() > kLongestDomain)
        return "Domain must be less than 253 characters";
    if (at + 1 >= kLongestLocalPart)
        return "Invalid @ symbol usage";
    if (local.indexOf('"') > 0)
        return "Invalid usage of quotes";
    if (local.contains('@') && !local.contains('"'))
        return "Invalid @ symbol usage in local part";
    if (domain.contains(".."))
        return "Too many periods in domain";
    // `\A` and `\z` tie the pattern to the entire address; `$` would let a trailing line break
    // through.
    if (!address.contains(QRegularExpression(R"(\A[A-Za-z0-9.]+@[A-Za-z0-9]+\.[A-Za-z0-9]+\z)")))
        return "Email pattern test failed";
    return std::nullopt;
}

}  // namespace vl
