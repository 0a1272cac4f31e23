/*
 * Small helpers that wrap JSON in objects and build the HTML pages.
 */
#include "sandbox/markup.h"

namespace vl::sandbox {

Json nest(const QString& path, Json value) {
    const QStringList keys = path.split('/');
    // Works from the innermost key outwards: "a/b" with 1 becomes {"b": 1}, then {"a": {"b": 1}}.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        value = Json::object({{*key, value}});
    return value;
}

QByteArray scriptJson(const Json& value) {
    // In JSON these two characters occur only inside strings, where the escapes mean the same.
    return value.encode().replace(';', "\\u003b").replace('<', "\\u003c");
}

Response htmlPage(const QString& title, const QString& picture, const QString& text, const QByteArray& data) {
    const QString image = picture.isEmpty() ? QString() : "<img src=\"" + picture + "\">";
    const QString visible =
        "<!DOCTYPE html>\n<title>%1</title>\n<body style=\"font-family:sans-serif;text-align:center\">\n"
        "<h1>%1</h1>%2<p>%3<p><small>Sample data</small>\n";
    // `data` is appended after `arg`, so a "%1" in it stays. It and `picture` go in unescaped.
    return Response::html(visible.arg(title.toHtmlEscaped(), image, text.toHtmlEscaped()).toUtf8() + data);
}

Response missingPage() {
    return Response::html("<!DOCTYPE html>\n<title>Not found</title>\n<h1>This page isn't available.</h1>\n",
                          404);
}

}  // namespace vl::sandbox
