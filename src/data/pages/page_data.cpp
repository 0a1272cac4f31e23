/*
 * Cuts JSON text out of a downloaded page, decodes it, and turns single members into values for a
 * record. The cuts are views into the page's bytes, so the page must outlive them. A marker that
 * is not found gives no cut, and text that does not decode gives a failure message.
 */
#include "data/pages/page_data.h"

#include "core/globals.h"
#include "core/number_text.h"

namespace vl {
namespace {

// With the end marker "};" and `keptOfEnd` 1, the view still ends in the brace that the JSON
// needs. A larger `keptOfEnd` is cut down to the marker's length.
std::optional<QByteArrayView> cutFrom(const QByteArray& page, qsizetype begin, const QByteArray& endMarker,
                                      qsizetype keptOfEnd) {
    const qsizetype end = page.indexOf(endMarker, begin);
    if (end < 0)
        return std::nullopt;
    return QByteArrayView(page).sliced(begin, end - begin + std::min(keptOfEnd, endMarker.size()));
}

}  // namespace

// An empty setting counts as none, because an empty marker would be found at once, wherever the
// search begins.
Markers Markers::overriddenBy(const QString& startKey, const QString& endKey) const {
    const auto setting = [](const QString& key, const QByteArray& builtIn) {
        const QString sent = saveFile().json()["settings"][key].text().value_or(QString());
        return sent.isEmpty() ? builtIn : sent.toUtf8();
    };
    return {setting(startKey, start), setting(endKey, end)};
}

std::optional<QByteArrayView> cutBetween(const QByteArray& page, const Markers& markers,
                                         qsizetype keptOfEnd) {
    const qsizetype start = page.indexOf(markers.start);
    return start < 0 ? std::nullopt : cutFrom(page, start + markers.start.size(), markers.end, keptOfEnd);
}

// The start marker must stop short of the tag's ">", since the search for it begins behind the
// marker and would otherwise run on to a later one.
std::optional<QByteArrayView> cutElement(const QByteArray& page, const Markers& markers) {
    const qsizetype start = page.indexOf(markers.start);
    const qsizetype tagEnd = start < 0 ? -1 : page.indexOf('>', start + markers.start.size());
    return tagEnd < 0 ? std::nullopt : cutFrom(page, tagEnd + 1, markers.end, 0);
}

Decoded decodePageData(QByteArrayView text) {
    QJsonParseError error;
    auto document = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()), &error);
    // Going through QString puts replacement characters where the bytes were invalid, so the
    // second attempt sees valid UTF-8. The extra copies are made only after this error.
    if (error.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8(), &error);
    if (document.isNull())
        return {.failure = QString("Decode failed at %1: %2").arg(error.offset).arg(error.errorString())};
    return {.value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())};
}

Json textOf(const QJsonValue& value) {
    return value.isString() ? Json(value.toString()) : Json();
}

Json flagOf(const QJsonValue& value) {
    return value.isBool() ? Json(value.toBool()) : Json();
}

std::optional<double> numberOf(const QJsonValue& value) {
    return value.isDouble() ? value.toDouble() : parseNumber(value.toString());
}

// `toInteger` keeps whole numbers of 64 bits exact, while a double starts to round above
// 9007199254740992.
Json idOf(const QJsonValue& value) {
    // Ids are longer than the 14 digits that `numberText` writes.
    return value.isDouble() ? Json(QString::number(value.toInteger())) : textOf(value);
}

}  // namespace vl
