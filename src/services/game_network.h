#pragma once

#include "platform/plugins/game_service.h"

namespace vl {

/// The store's leaderboards and achievements. It signs the player in at once and at every start. On a store
/// without them it tells the user so, and then does nothing.
class QV_GameNetwork : private Owner {
public:
    QV_GameNetwork();

    bool supported() const { return service_ != nullptr; }
    bool loggedIn() const { return loggedIn_; }
    bool isConnected() const { return service_ && service_->isConnected(); }

    // Reports made before the sign-in has succeeded are dropped.
    void reportScore(double score, const QString& category, GameService::Answer callback = {});
    void reportAchievement(const QString& identifier, GameService::Answer callback = {});

    void show(GameService::Screen screen);
    void showLeaderboards() { show(GameService::Screen::Leaderboards); }
    void showAchievments() { show(GameService::Screen::Achievements); }

private:
    void connect();
    void signIn();

    GameService* service_ = nullptr;
    bool loggedIn_ = false;
};

}  // namespace vl
