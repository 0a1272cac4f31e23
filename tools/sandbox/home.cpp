/*
 * Keeps the sandbox's secret and its time of making from one run to the next, and writes the
 * settings that let the app reach it. The constructor loads the state or makes a new one in
 * memory, which reaches the disk only with `save`. `writeSettings` copies the secret out of that
 * state, so the app signs with the same one.
 */
#include "sandbox/home.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

#include "engine/base/log.h"
#include "sandbox/backend.h"
#include "sandbox/noise.h"
#include "sandbox/sandbox.h"

namespace vl::sandbox {
namespace {

constexpr int kSecretLength = 50;

/// The permissions are set before the secret is written, not after.
bool writePrivately(const QString& path, const QByteArray& bytes) {
    // `QSaveFile` writes to a temporary file and replaces the target only on `commit`. If any step
    // of the chain fails, the rest is skipped and the old file stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.commit();
}

QString drawSecret(std::optional<quint64> seed) {
    if (seed)
        return Noise(*seed).of(u"secret").word(kSecretLength);
    QString secret;
    // Each draw from 0 to 35 adds one character in base 36, a digit or a small letter.
    while (secret.size() < kSecretLength)
        secret += QString::number(QRandomGenerator::system()->bounded(36), 36);
    return secret;
}

}  // namespace

Home::Home(const QString& folder, qint64 now, std::optional<quint64> seed)
    : folder_(QDir(folder).absolutePath()) {
    if (!QDir().mkpath(folder_))
        throw Failure("Cannot create " + folder_);

    QFile file(statePath());
    if (!file.exists()) {
        // `saved_` stays empty here, so the first `save` finds a difference and writes the file.
        state_ = Json::object({{"secret", drawSecret(seed)}, {"made", now}});
        return;
    }
    if (file.open(QIODevice::ReadOnly))
        saved_ = file.readAll();
    state_ = Json::parse(saved_);
    // A damaged state stops the start instead of being replaced, so the file is left for the user
    // to remove.
    if (!state_["secret"].text() || !state_["made"].number())
        throw Failure("Cannot read " + statePath() + ". Remove it to start afresh.");
}

void Home::save() {
    const QByteArray bytes = state_.encode();
    if (bytes == saved_)
        return;
    // After a failure `saved_` keeps the old bytes, so the next `save` tries again. Unlike
    // `writeSettings`, this only logs.
    if (writePrivately(statePath(), bytes))
        saved_ = bytes;
    else
        logError("Cannot write " + statePath());
}

void Home::writeSettings(const QString& address) const {
    const auto hosts = Json::object();
    for (const Edition& edition : allEditions())
        hosts.set(edition.social_network, address);
    const auto settings = Json::object({{"GAME_NAME", "lumetta"},
                                        {"API_URL", address + '/'},
                                        {"signing_secret", state_["secret"]},
                                        {"default_words", Backend::defaultWords()},
                                        {"connectivity_host", QUrl(address).authority()},
                                        {"web_hosts", hosts},
                                        {"stand_in_ads", true},
                                        {"window_title_suffix", "(sample data)"}});
    if (!writePrivately(settingsPath(), settings.encodeIndented()))
        throw Failure("Cannot write " + settingsPath());
}

}  // namespace vl::sandbox
