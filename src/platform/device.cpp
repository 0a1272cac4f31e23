#include "platform/device.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocale>
#include <QSysInfo>

#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/plugins/plugins.h"

namespace vl {
namespace {

constexpr int kDeviceIdLength = 16;

/// Stable for one user of one machine. The machine's own id must not leave it, so this is a digest.
QString desktopDeviceId() {
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray source =
        "vistaloom:" + (machine.isEmpty() ? QSysInfo::machineHostName().toUtf8() : machine) +
        QDir::homePath().toUtf8();
    return QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().left(kDeviceIdLength);
}

}  // namespace

QString languageCode(const QString& localeName) {
    const QString name = QString(localeName).replace('_', '-');
    // The region is dropped, so that "pt_BR" or "de_AT" still gets its language's texts rather than English.
    return name == "es-MX" ? name : name.section('-', 0, 0);
}

Device::Options Device::desktop(const QString& home) {
    return {.identity = {.id = desktopDeviceId(),
                         .locale = QLocale::system(),
                         .platformVersion = QSysInfo::productVersion()},
            .home = home,
            .http = makeDesktopHttp(),
            .shell = makeDesktopShell(),
            .speaker = std::make_unique<LazySpeaker>(makeDesktopSpeaker)};
}

Device::Options Device::headless(const QString& home) {
    return {.identity = {.id = "abc"},
            .home = home,
            .http = makeDesktopHttp(),
            .shell = std::make_unique<RecordingShell>(),
            .speaker = std::make_unique<SilentSpeaker>()};
}

Device::Device(Options options)
    : identity_(std::move(options.identity)),
      files_(options.home, options.edition),
      http_(std::move(options.http)),
      shell_(std::move(options.shell)),
      audio_(std::make_unique<Audio>(std::move(options.speaker))),
      dialogs_(makeWindowDialogs(files_, *shell_)),
      plugins_(std::make_unique<Plugins>()) {}

Device::~Device() = default;

}  // namespace vl
