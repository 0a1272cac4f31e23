#pragma once

#include "core/json.h"

namespace vl::sandbox {

/// The sandbox's folder: its own state, and the settings that point the app at it. Only the user can read
/// them.
class Home {
public:
    /// Reads the state, or begins a new one with a fresh secret: drawn at random, or made from `seed`.
    /// Throws `Failure`.
    Home(const QString& folder, qint64 now, std::optional<quint64> seed = std::nullopt);

    const Json& state() const { return state_; }
    QString settingsPath() const { return folder_ + "/settings.json"; }

    /// Writes the state if it has changed.
    void save();

    /// Throws `Failure`.
    void writeSettings(const QString& address) const;

private:
    QString statePath() const { return folder_ + "/sandbox_state.json"; }

    QString folder_;
    Json state_;
    QByteArray saved_;
};

}  // namespace vl::sandbox
