#pragma once

#include <QStringList>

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
