#pragma once

#include <QStringList>

#include <map>

#include "engine/base/owner.h"

namespace vl {

/// A store's leaderboards and achievements.
class GameService {
public:
    enum class SignIn { Failed, NeedsScreen, LoggedIn };
    enum class Screen { Leaderboards, Achievements };
    using Answer = std::function<void(bool succeeded)>;

    virtual ~GameService() = default;

    /// The step that Google's service needs before a sign-in.
    virtual void init(Answer answer) = 0;
    virtual void signIn(std::function<void(SignIn)> listener) = 0;
    virtual bool isConnected() const = 0;

    virtual void submitScore(const QString& leaderboard, double score, Answer answer) = 0;
    /// Completes the achievement, with the service's banner.
    virtual void unlock(const QString& achievement, Answer answer) = 0;
    virtual void show(Screen screen) = 0;
};

/// Answers a frame later, as it is scripted, and remembers what it was told.
class LocalGames : public GameService {
public:
    void init(Answer answer) override { answerLater(std::move(answer), initSucceeds); }
    void signIn(std::function<void(SignIn)> listener) override;
    bool isConnected() const override { return isConnected_; }
    void submitScore(const QString& leaderboard, double score, Answer answer) override;
    void unlock(const QString& achievement, Answer answer) override;
    void show(Screen screen) override { shown.push_back(screen); }

    bool initSucceeds = true;
    SignIn signInResult = SignIn::LoggedIn;
    std::map<QString, double> scores;
    QStringList unlocked;
    std::vector<Screen> shown;

private:
    void answerLater(Answer answer, bool succeeded);

    bool isConnected_ = false;
    Owner tasks_;
};

LocalGames& localGames();

}  // namespace vl
