/*
 * Records scores and unlocks at once, but defers each answer through tasks_, so no caller is
 * answered inside its own call.
 */
#include "platform/plugins/game_service.h"

namespace vl {

void LocalGames::signIn(std::function<void(SignIn)> listener) {
    tasks_.after(0, [this, listener] {
        // Set before the listener runs, so isConnected() already agrees with the result it
        // receives.
        isConnected_ = signInResult == SignIn::LoggedIn;
        call(listener, signInResult);
    });
}

void LocalGames::submitScore(const QString& leaderboard, double score, Answer answer) {
    scores[leaderboard] = score;
    answerLater(std::move(answer), true);
}

void LocalGames::unlock(const QString& achievement, Answer answer) {
    unlocked << achievement;
    answerLater(std::move(answer), true);
}

void LocalGames::answerLater(Answer answer, bool succeeded) {
    tasks_.after(0, [answer, succeeded] { call(answer, succeeded); });
}

}  // namespace vl
