#pragma once

#include <QString>

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QJsonValue;

namespace vl {

/// A JSON value. Objects and lists are shared handles: copies write through, and `clone` copies deeply.
/// Reading never fails: null, a missing member and a value of the wrong type all read as absent, and an empty
/// object and an empty list can each be used as the other.
class Json {
public:
    using Members = std::map<QString, Json>;
    using Items = std::vector<Json>;

    /// Absent.
    Json() = default;
    Json(std::nullopt_t) {}
    Json(QString text) : value_(std::move(text)) {}
    Json(const char* text) : value_(QString(text)) {}

    template <std::same_as<bool> Bool>
    Json(Bool flag) : value_(flag) {}

    /// A number that is not finite is absent, since JSON cannot hold it.
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Json(Number number)
        : Json(fromNumber(double(number))) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    /// Absent members are left out.
    static Json object(std::initializer_list<std::pair<QString, Json>> members = {});
    static Json array(Items items = {});

    /// Absent when the text is no JSON object or list.
    static Json parse(const QByteArray& text);
    static Json from(const QJsonValue& value);

    /// Compact JSON text, with numbers as `numberText` writes them.
    QByteArray encode() const;
    QByteArray encodeIndented() const;

    bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool isTable() const { return table() != nullptr; }
    bool isObject() const;
    bool isArray() const;

    /// Only absent and false are false; 0 and "" are true.
    bool isTruthy() const { return !isAbsent() && boolean() != false; }

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<QString> text() const;

    /// A number, or a text that holds one.
    std::optional<double> asNumber() const;

    /// A text, or a number or boolean written as text.
    std::optional<QString> asText() const;

    Json operator[](const QString& key) const;
    Json at(size_t index) const;
    bool contains(const QString& key) const { return !(*this)[key].isAbsent(); }
    size_t size() const;

    /// Copies of the list of handles, so that a loop over them survives whatever its body changes.
    Items items() const;
    Members members() const;

    /// Writing to anything but an object does nothing. An absent value removes the member.
    void set(const QString& key, Json value) const;
    void remove(const QString& key) const { set(key, {}); }

    /// The member, after replacing it by an empty object or list unless it is one.
    Json ensureObject(const QString& key) const;
    Json ensureArray(const QString& key) const;

    /// Sets each top-level member of `other` here.
    void merge(const Json& other) const;

    void append(Json item) const;
    void setItems(Items items) const;

    Json clone() const;

    /// Whether both are handles to one object or list.
    bool sharesWith(const Json& other) const { return table() && table() == other.table(); }

    /// Compares by content.
    bool operator==(const Json& other) const;

private:
    struct Table;

    static Json fromNumber(double number);
    Table* table() const;
    void encodeInto(QByteArray& out) const;

    std::variant<std::monostate, bool, double, QString, std::shared_ptr<Table>> value_;
};

}  // namespace vl
