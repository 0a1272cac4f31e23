#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vl {

/// A decoded sound.
struct Sound {
    virtual ~Sound() = default;

    QString name;
    double durationMs = 0;
};

/// What `Audio` needs of a sound device.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual std::shared_ptr<Sound> decode(const QByteArray& mp3) = 0;
    virtual void start(int channel, const Sound& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual bool hasFinished(int channel) const = 0;
};

/// The desktop's sound device, or a silent speaker when it has none.
std::unique_ptr<Speaker> makeDesktopSpeaker();

/// Opens the device that it is given only when the first sound is decoded: finding the desktop's sound device
/// can take longer than the whole start of the app (a tenth of a second where there is none), and until
/// a sound is decoded nothing can play, so stopping, pausing and setting volumes have nothing to act on.
class LazySpeaker : public Speaker {
public:
    using Opener = std::function<std::unique_ptr<Speaker>()>;

    explicit LazySpeaker(Opener open) : open_(std::move(open)) {}

    std::shared_ptr<Sound> decode(const QByteArray& mp3) override { return device().decode(mp3); }
    void start(int channel, const Sound& sound, int loops) override { device().start(channel, sound, loops); }
    void stop(int channel) override {
        ifOpen([&](Speaker& speaker) { speaker.stop(channel); });
    }
    void setPaused(int channel, bool paused) override {
        ifOpen([&](Speaker& speaker) { speaker.setPaused(channel, paused); });
    }
    void setVolume(int channel, double volume) override {
        ifOpen([&](Speaker& speaker) { speaker.setVolume(channel, volume); });
    }
    bool hasFinished(int channel) const override { return !device_ || device_->hasFinished(channel); }

    bool isOpen() const { return device_ != nullptr; }

private:
    Speaker& device() {
        if (!device_)
            device_ = open_();
        return *device_;
    }
    void ifOpen(const std::function<void(Speaker&)>& act) {
        if (device_)
            act(*device_);
    }

    Opener open_;
    std::unique_ptr<Speaker> device_;
};

/// Makes no noise, but its sounds last as long as they should, and it remembers what was played.
class SilentSpeaker : public Speaker {
public:
    std::shared_ptr<Sound> decode(const QByteArray& mp3) override;
    void start(int channel, const Sound& sound, int loops) override;
    void stop(int channel) override { playing_.erase(channel); }
    void setPaused(int channel, bool paused) override;
    void setVolume(int, double) override {}
    bool hasFinished(int channel) const override;

    /// The names of the latest sounds, oldest first.
    QStringList played;

private:
    struct Playing {
        double endMs = 0;
        std::optional<double> pausedAtMs;
    };

    std::map<int, Playing> playing_;
};

}  // namespace vl
