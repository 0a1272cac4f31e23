#pragma once

#include "core/json.h"

namespace vl::sandbox {

/// What the backend keeps about one user: a handle to that user's part of the state file.
class Person {
public:
    static constexpr double kWelcomeCoins = 500;

    Person(QString id, Json state) : id_(std::move(id)), state_(std::move(state)) {}

    const QString& id() const { return id_; }
    const Json& state() const { return state_; }

    double coins() const { return state_["coins"].number().value_or(kWelcomeCoins); }
    void addCoins(double change) const { state_.set("coins", coins() + change); }

    /// Sets a flag; false when it was set already.
    bool claim(const QString& flag) const {
        const bool isNew = !state_[flag].isTruthy();
        state_.set(flag, true);
        return isNew;
    }

    /// An id for a new alert, campaign or message.
    double takeId() const {
        const double id = state_["last_id"].number().value_or(0) + 1;
        state_.set("last_id", id);
        return id;
    }

    /// Oldest first. An entry that concerns an account holds its handle as `account`.
    Json list(const QString& name) const { return state_.ensureArray(name); }

    Json::Items entriesOf(const QString& listName, const QString& handle) const {
        Json::Items entries = state_[listName].items();
        std::erase_if(entries, [&](const Json& entry) { return entry["account"].text() != handle; });
        return entries;
    }

    void removeWhere(const QString& listName, const QString& key, const Json& value) const {
        Json::Items entries = state_[listName].items();
        std::erase_if(entries, [&](const Json& entry) { return entry[key] == value; });
        list(listName).setItems(entries);
    }

private:
    QString id_;
    Json state_;
};

}  // namespace vl::sandbox
