/*
 * Implements the JSON value as a variant whose objects and lists live in a shared table. Qt does
 * the parsing, and `from` turns its tree into these handles, while compact encoding is done here
 * by walking the tables. Writes go through the handle to the shared table, so every copy of the
 * handle sees them. An empty table serves as object and list alike until its first member or item
 * settles which it is.
 */
#include "core/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <unordered_map>

#include "core/number_text.h"

namespace vl {
namespace {

template <class T, class Variant>
std::optional<T> held(const Variant& value) {
    const T* found = std::get_if<T>(&value);
    return found ? std::optional(*found) : std::nullopt;
}

void encodeText(const QString& text, QByteArray& out) {
    out += '"';
    for (const char byte : text.toUtf8()) {
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (byte == '\n')
            out += "\\n";
        else if (quint8(byte) < 0x20)
            out += "\\u00" + QByteArray(1, byte).toHex();
        else
            out += byte;
    }
    out += '"';
}

}  // namespace

/// At most one of the two is filled; `wasArray` tells how to write it when neither is.
struct Json::Table {
    Members members;
    Items items;
    // Changed by writes that add content and by `setItems`, but not by removing a member, so an
    // object that has been emptied is still written as {}.
    bool wasArray = false;
};

Json Json::fromNumber(double number) {
    Json json;
    if (std::isfinite(number))
        json.value_ = number;
    return json;
}

Json Json::object(std::initializer_list<std::pair<QString, Json>> members) {
    Json json;
    json.value_ = std::make_shared<Table>();
    // `set` ignores absent values, which is what leaves such members out.
    for (const auto& [key, value] : members)
        json.set(key, value);
    return json;
}

Json Json::array(Items items) {
    // Starts as an empty object, which `setItems` accepts as a list and then marks as one, so that
    // even an empty list is written as [].
    Json json = object();
    json.setItems(std::move(items));
    return json;
}

Json Json::parse(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return {};
    return document.isArray() ? from(document.array()) : from(document.object());
}

Json Json::from(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: return value.toDouble();
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array: {
        Items items;
        // A null in a list stays as an absent item and keeps its place: [1,null,3] has three items
        // and is written with the null again. A null member of an object is dropped by `set`.
        for (const QJsonValue item : value.toArray())
            items.push_back(from(item));
        return array(std::move(items));
    }
    case QJsonValue::Object: {
        const Json json = object();
        const QJsonObject source = value.toObject();
        for (auto member = source.begin(); member != source.end(); ++member)
            json.set(member.key(), from(member.value()));
        return json;
    }
    default: return {};
    }
}

QByteArray Json::encode() const {
    QByteArray out;
    encodeInto(out);
    return out;
}

QByteArray Json::encodeIndented() const {
    // Qt does the indenting and so writes the numbers its own way. It takes only objects and
    // lists, hence the plain encoding for the rest.
    return isTable() ? QJsonDocument::fromJson(encode()).toJson() : encode();
}

// Recurses through items and members without noting where it has been, so a table must not contain
// itself. Members come out sorted by key, the order of the map.
void Json::encodeInto(QByteArray& out) const {
    const Table* content = table();
    if (const auto plain = text())
        return encodeText(*plain, out);
    if (!content) {
        // Numbers and booleans have a text form; what remains here is absent and becomes null.
        out += asText().value_or("null").toLatin1();
        return;
    }
    out += content->wasArray ? '[' : '{';
    for (const Json& item : content->items) {
        item.encodeInto(out);
        out += ',';
    }
    for (const auto& [key, value] : content->members) {
        encodeText(key, out);
        out += ':';
        value.encodeInto(out);
        out += ',';
    }
    // Each entry left a comma behind, and the last one has to go. In an empty table this would cut
    // the opening bracket instead.
    if (size() > 0)
        out.chop(1);
    out += content->wasArray ? ']' : '}';
}

Json::Table* Json::table() const {
    const auto* shared = std::get_if<std::shared_ptr<Table>>(&value_);
    return shared ? shared->get() : nullptr;
}

// True for an empty list too, just as `isArray` is true for an empty object.
bool Json::isObject() const {
    return table() && table()->items.empty();
}

bool Json::isArray() const {
    return table() && table()->members.empty();
}

std::optional<bool> Json::boolean() const {
    return held<bool>(value_);
}

std::optional<double> Json::number() const {
    return held<double>(value_);
}

std::optional<QString> Json::text() const {
    return held<QString>(value_);
}

std::optional<double> Json::asNumber() const {
    const auto written = text();
    return written ? parseNumber(*written) : number();
}

std::optional<QString> Json::asText() const {
    if (const auto value = number())
        return numberText(*value);
    // Tests whether there is a boolean, not its value, so false gives "false".
    if (const auto flag = boolean())
        return *flag ? "true" : "false";
    return text();
}

Json Json::operator[](const QString& key) const {
    const Table* content = table();
    if (!content)
        return {};
    const auto found = content->members.find(key);
    return found == content->members.end() ? Json() : found->second;
}

Json Json::at(size_t index) const {
    return table() && index < table()->items.size() ? table()->items[index] : Json();
}

size_t Json::size() const {
    return table() ? table()->members.size() + table()->items.size() : 0;
}

Json::Items Json::items() const {
    return table() ? table()->items : Items();
}

Json::Members Json::members() const {
    return table() ? table()->members : Members();
}

// Const because the handle stays the same and only the shared table changes. A list that has items
// is left alone.
void Json::set(const QString& key, Json value) const {
    if (!isObject())
        return;
    if (value.isAbsent()) {
        table()->members.erase(key);
        return;
    }
    table()->members.insert_or_assign(key, std::move(value));
    table()->wasArray = false;
}

// The result shares its table with the member, so writing to it changes this object. If this is
// not an object, `set` does nothing and the result is a new table attached to nowhere.
Json Json::ensureObject(const QString& key) const {
    const Json member = (*this)[key].isObject() ? (*this)[key] : object();
    set(key, member);
    return member;
}

Json Json::ensureArray(const QString& key) const {
    const Json member = (*this)[key].isArray() ? (*this)[key] : array();
    set(key, member);
    return member;
}

// Nested objects are replaced, not combined: merging {"a":{"y":2}} into {"a":{"x":1}} leaves only
// y in a. The new member is then shared with `other`.
void Json::merge(const Json& other) const {
    for (const auto& [key, value] : other.members())
        set(key, value);
}

// An absent item is added like any other. Once the table has members, this does nothing.
void Json::append(Json item) const {
    if (!isArray())
        return;
    table()->items.push_back(std::move(item));
    table()->wasArray = true;
}

void Json::setItems(Items items) const {
    if (!isArray())
        return;
    table()->items = std::move(items);
    table()->wasArray = true;
}

Json Json::clone() const {
    // A table that is reached twice is copied once, so the copy shares what the source shares and a cycle
    // ends.
    std::unordered_map<const Table*, Json> copies;
    // A lambda cannot name itself, so it receives itself as `recurse`.
    const auto copyOf = [&copies](const Json& source, const auto& recurse) -> Json {
        if (!source.table())
            return source;
        if (const auto found = copies.find(source.table()); found != copies.end())
            return found->second;
        Json copy;
        copy.value_ = std::make_shared<Table>(*source.table());
        // Entered before the children are visited: a child that leads back here finds this handle,
        // although its table is still being filled. The loops below then swap the source's handles
        // for copies.
        copies.emplace(source.table(), copy);
        for (Json& item : copy.table()->items)
            item = recurse(item, recurse);
        for (auto& [key, value] : copy.table()->members)
            value = recurse(value, recurse);
        return copy;
    };
    return copyOf(*this, copyOf);
}

bool Json::operator==(const Json& other) const {
    // `wasArray` is left out, so an empty object equals an empty list.
    if (table() && other.table())
        return table()->members == other.table()->members && table()->items == other.table()->items;
    // At most one side is a table here, so no pointers are compared. The kinds must match: the
    // number 1 differs from the text "1".
    return value_ == other.value_;
}

}  // namespace vl
