#include "data/backend/signing.h"

#include <QCryptographicHash>

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"

namespace vl {
namespace {

/// How the backend writes an absent value into a signed text.
constexpr char kAbsent[] = "nil";

// Joins the parts without a separator and gives the SHA-1 as lowercase hex.
QString digest(const QStringList& parts) {
    return QCryptographicHash::hash(parts.join(QString()).toUtf8(), QCryptographicHash::Sha1).toHex();
}

}  // namespace

void signRequest(const Json& fields) {
    const double count = saveFile().call_count().value_or(1);
    // Advanced before the request goes out, so one that fails has used up its number too.
    saveFile().setCallCount(count + 1);

    const auto field = [&](const QString& name, const QString& absent = {}) {
        return fields[name].asText().value_or(absent);
    };
    const Settings::DefaultWords& words = setup().default_words;
    const QString signature =
        digest({field("user_id", kAbsent), field("mode", words.mode), setup().GAME_NAME,
                field("coins", words.coins), field("amount", words.amount), setup().SHORTHAND(),
                field("mod4", words.mod4), field("mod5"), numberText(count), field("mod6")});
    // Written into the caller's object. `call_cnt` must be the same count that was hashed above.
    fields.merge(Json::object({{"call_cnt", count},
                               {"game_name", setup().GAME_NAME},
                               {"signature", signature},
                               {"version", Setup::VERSION},
                               {"lang", setup().LANGUAGE}}));
}

std::optional<QString> replySignature(const Json& data) {
    const auto userId = data["user_id"].asText();
    const auto coins = data["coins"].asText();
    if (!userId || !coins)
        return std::nullopt;
    return digest({*userId, *coins, data["subscription"].asText().value_or(kAbsent), setup().SHORTHAND()});
}

}  // namespace vl
