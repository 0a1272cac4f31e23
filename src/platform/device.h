#pragma once

#include <QLocale>

#include <memory>

#include "engine/base/current.h"
#include "engine/base/signal.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/shell.h"
#include "platform/speaker.h"

namespace vl {

/// The language code that the app gets for a locale name such as "de_AT" or "es-MX".
QString languageCode(const QString& localeName);

class Audio;
class Dialogs;
struct Plugins;

enum class SystemEvent { applicationStart, applicationResume, applicationSuspend, applicationExit };

/// The device that the app runs on. Needs the loop and the stage.
class Device : public Current<Device> {
public:
    struct Identity {
        QString id;
        /// The system's whole locale, region included ("en_GB", "de_AT"). Everything that writes a date, a
        /// time or a number in the user's own form takes it from here.
        QLocale locale{QLocale::English, QLocale::UnitedStates};
        QString platformName = "linux";
        QString platformVersion;

        /// The language of the texts, taken from the locale: a bare code such as "de"; only "es-MX" keeps
        /// its region.
        QString language() const { return languageCode(locale.name()); }
    };

    struct Options {
        Identity identity;
        /// Holds the documents and temporary folders; empty for the desktop's own places.
        QString home;
        /// Names the edition's own folders, so that editions on one machine never read each other's save
        /// record; empty for the folders of old.
        QString edition;
        std::unique_ptr<Http> http;
        std::unique_ptr<Shell> shell;
        std::unique_ptr<Speaker> speaker;
    };

    /// This computer: its identity, network, handlers and sound device.
    static Options desktop(const QString& home);

    /// The device "abc", with the real network but a `RecordingShell` and a `SilentSpeaker`.
    static Options headless(const QString& home);

    explicit Device(Options options);
    ~Device();

    const Identity& identity() const { return identity_; }
    const Files& files() const { return files_; }
    Http& http() const { return *http_; }
    Shell& shell() const { return *shell_; }
    Audio& audio() const { return *audio_; }
    Dialogs& dialogs() const { return *dialogs_; }
    Plugins& plugins() const { return *plugins_; }

    Signal<SystemEvent> system;

private:
    Identity identity_;
    Files files_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Plugins> plugins_;
};

inline Device& device() {
    return Device::current();
}

}  // namespace vl
