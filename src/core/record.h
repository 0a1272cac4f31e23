#pragma once

#include "core/json.h"

namespace vl {

/// The base of everything that crosses the wire or the save file: typed accessors over the JSON object that
/// it came from, so that unknown members survive. It is a shared handle; setters are const, as through a
/// pointer.
///
///     class PostRecord : public Record<PostRecord> {
///     public:
///         using Record::Record;
///         std::optional<double> timestamp() const { return json_["timestamp"].number(); }
///         Metrics metrics() const { return Metrics(json_["metrics"]); }
///     };
template <class Self>
class Record {
public:
    Record() : json_(Json::object()) {}

    /// Anything but an object gives an empty record of its own.
    explicit Record(const Json& json) : json_(json.isObject() ? json : Json::object()) {}

    /// The record, or nothing when `json` is no object.
    static std::optional<Self> from(const Json& json) {
        return json.isObject() ? std::optional(Self(json)) : std::nullopt;
    }

    /// The objects of a list; its other items are skipped.
    static std::vector<Self> listFrom(const Json& list) {
        std::vector<Self> records;
        for (const Json& item : list.items()) {
            if (item.isObject())
                records.emplace_back(item);
        }
        return records;
    }

    static Json toList(const std::vector<Self>& records) {
        const Json list = Json::array();
        for (const Self& record : records)
            list.append(record.json());
        return list;
    }

    const Json& json() const { return json_; }
    bool isEmpty() const { return json_.size() == 0; }
    Self clone() const { return Self(json_.clone()); }

    /// Overwrites the members that `other` has and keeps the rest.
    void merge(const Self& other) const { json_.merge(other.json()); }

protected:
    Json json_;
};

}  // namespace vl
