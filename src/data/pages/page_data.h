#pragma once

#include <QJsonValue>

#include "core/json.h"

/// A page carries a megabyte of data, of which a reader wants a few members. The readers therefore walk it as
/// Qt decodes it, and only what goes into a record becomes `Json`.

namespace vl {

/// What lies around the JSON text in a page.
struct Markers {
    QByteArray start;
    QByteArray end;

    /// These markers, or those that the backend's settings hold under the two keys.
    Markers overriddenBy(const QString& startKey, const QString& endKey) const;
};

/// The text after the first start marker, up to the next end marker and with `keptOfEnd` bytes of it.
std::optional<QByteArrayView> cutBetween(const QByteArray& page, const Markers& markers,
                                         qsizetype keptOfEnd = 1);

/// The content of the element whose opening tag begins with the start marker.
std::optional<QByteArrayView> cutElement(const QByteArray& page, const Markers& markers);

struct Decoded {
    /// An object or a list; null after a failure.
    QJsonValue value;
    QString failure;
};

/// Bytes that are not UTF-8 spoil only the text that holds them.
Decoded decodePageData(QByteArrayView text);

// A member as a record holds it: absent unless it has that type.
Json textOf(const QJsonValue& value);
Json flagOf(const QJsonValue& value);

/// A number, or a text that holds one.
std::optional<double> numberOf(const QJsonValue& value);

/// A text, or a number written as text.
Json idOf(const QJsonValue& value);

}  // namespace vl
