#include "core/urls.h"

#include <QStringList>

namespace vl {
namespace {

QString escaped(QString text) {
    return text.replace('\n', "\r\n").toUtf8().toPercentEncoding({}, "-_.~");
}

}  // namespace

QString urlEncode(const QString& text) {
    return escaped(text).replace("%20", "+");
}

QString urlencode_str(const Json& value) {
    const auto text = value.text();
    return text ? escaped(*text) : value.asText().value_or("");
}

QString url_encode_query(const Json& fields) {
    QStringList pairs;
    for (const auto& [name, value] : fields.members())
        pairs << name + '=' + urlencode_str(value);
    return pairs.join('&');
}

}  // namespace vl
