#include "data/pages/text_pattern.h"

#include <map>

namespace vl {
namespace {

/// Writes a text pattern as a regular expression, item by item.
class PatternTranslator {
public:
    explicit PatternTranslator(QString pattern) : pattern_(std::move(pattern)) {}

    /// Nothing for a malformed pattern.
    std::optional<QString> translate() {
        QString expression = take('^') ? "\\A" : "";
        while (!atEnd()) {
            const QChar next = pattern_[position_++];
            if (next == '(' || next == ')')
                expression += next;
            else if (next == '$' && atEnd())
                expression += "\\z";
            else if (const auto matcher = item(next))
                expression += *matcher + repetition();
            else
                return std::nullopt;
        }
        return expression;
    }

private:
    bool atEnd() const { return position_ == pattern_.size(); }

    bool take(QChar wanted) {
        const bool isNext = !atEnd() && pattern_[position_] == wanted;
        position_ += isNext;
        return isNext;
    }

    static QString literal(QChar character) {
        const bool isSign = character.unicode() < 128 && !character.isLetterOrNumber();
        return isSign ? QString("\\x{%1}").arg(character.unicode(), 0, 16) : QString(character);
    }

    std::optional<QString> item(QChar first) {
        if (first == '[')
            return set();
        if (first != '%')
            return first == '.' ? "." : literal(first);
        const auto member = escaped();
        return member ? std::optional('[' + *member + ']') : std::nullopt;
    }

    QString repetition() {
        if (take('-'))
            return "*?";
        for (const QChar sign : {u'*', u'+', u'?'}) {
            if (take(sign))
                return sign;
        }
        return {};
    }

    /// What follows a "%", as a member of a set. A class's capital stands for everything else.
    std::optional<QString> escaped() {
        static const std::map<QChar, QString> kClasses{{'a', "alpha"}, {'c', "cntrl"}, {'d', "digit"},
                                                       {'l', "lower"}, {'p', "punct"}, {'s', "space"},
                                                       {'u', "upper"}, {'w', "alnum"}, {'x', "xdigit"}};
        if (atEnd())
            return std::nullopt;
        const QChar next = pattern_[position_++];
        if (const auto found = kClasses.find(next.toLower()); found != kClasses.end())
            return (next.isUpper() ? "[:^" : "[:") + found->second + ":]";
        return next.isLetterOrNumber() ? std::nullopt : std::optional(literal(next));
    }

    std::optional<QString> set() {
        const QString opening = take('^') ? "[^" : "[";
        QString members;
        while (members.isEmpty() || !take(']')) {
            if (atEnd())
                return std::nullopt;
            const QChar next = pattern_[position_++];
            const auto member = next == '%' ? escaped() : next == '-' ? "-" : literal(next);
            if (!member)
                return std::nullopt;
            members += *member;
        }
        return opening + members + ']';
    }

    QString pattern_;
    qsizetype position_ = 0;
};

}  // namespace

std::optional<QString> regularExpressionOf(const QString& pattern) {
    return PatternTranslator(pattern).translate();
}

}  // namespace vl
