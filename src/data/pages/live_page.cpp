#include "data/pages/live_page.h"

#include <QRegularExpression>

#include "core/globals.h"
#include "core/number_text.h"
#include "core/urls.h"
#include "data/pages/page_request.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kTimeoutMs = 60000;
constexpr char kAcceptedTypes[] =
    "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8,"
    "application/signed-exchange;v=b3";

struct LivePage {
    const char* path;
    const char* pattern;
};

LivePage livePageOf(Network network) {
    switch (network) {
    case Network::Youtube:
        return {"/channel/%s/about", R"~("subscriberCountText":{"runs":%[{"text":"([^"]*)")~"};
    case Network::Twitter: return {"/%s/", R"~(title="([^"]*)Followers")~"};
    case Network::TikTok: return {"/@%s/", R"~("fans":(%d*),)~"};
    case Network::Soundcloud: return {"/%s/", R"~("followers_count":(%d*),)~"};
    default: return {"/%s/", R"~("edge_followed_by":{"count":([^"]*)})~"};
    }
}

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

std::optional<double> numberMatching(const QString& pattern, const QString& text) {
    const auto translated = PatternTranslator(pattern).translate();
    const QRegularExpression expression(translated.value_or(QString()),
                                        QRegularExpression::DotMatchesEverythingOption);
    if (!translated || !expression.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch()) {
        logLine("NOT FOUND");
        return std::nullopt;
    }
    return parseNumber(match.captured(std::min(expression.captureCount(), 1)).remove(','));
}

Task readLiveCount(Owner& owner, const QString& username, std::function<void(std::optional<double>)> done) {
    const LivePage page = livePageOf(setup().network);
    const QString pattern = saveFile().settings()["subMatch"].text().value_or(page.pattern);
    HttpRequest request{
        .url = setup().webHost(setup().network) + fillIn(page.path, {pathStep(urlEncode(username))}),
        .headers = {{"Accept", kAcceptedTypes},
                    {"Accept-Language", "en-US,en;q=0.9"},
                    {"Cache-Control", "max-age=0"},
                    {"User-Agent", agentText(Agent::SearchAndWatch)}},
        .timeoutMs = kTimeoutMs};
    return device().http().send(owner, std::move(request), [pattern, done](const HttpResponse& response) {
        done(response.isSuccess() ? numberMatching(pattern, QString::fromUtf8(response.body)) : std::nullopt);
    });
}

}  // namespace vl
