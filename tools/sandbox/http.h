#pragma once

#include <QByteArray>
#include <QString>

#include "core/json.h"

namespace vl::sandbox {

struct Request {
    QString method;

    /// Percent-decoded.
    QString path;

    /// The path and the query, percent-encoded.
    QString target;

    /// The query of a GET, all of it texts, or the JSON body of a POST. Absent when the body is malformed.
    Json fields;

    /// The name of the backend call ("get_info") or page ("feed") that the path belongs to, if any.
    QString endpoint;

    /// A field as text; empty when it is absent.
    QString text(const QString& key) const { return fields[key].asText().value_or(QString()); }
};

struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;

    static Response json(const Json& value, int status = 200) {
        return {status, "application/json", value.encode()};
    }

    static Response html(const QByteArray& page, int status = 200) {
        return {status, "text/html; charset=utf-8", page};
    }

    /// The backend's form of an error.
    static Response error(int code, const QString& message, const Json& callCount = {}) {
        const auto error = Json::object({{"code", code}, {"message", message}, {"call_count", callCount}});
        return json(Json::object({{"error", error}}), code >= 400 && code < 600 ? code : 400);
    }

    static Response notFound() { return error(404, "Not found."); }
};

}  // namespace vl::sandbox
