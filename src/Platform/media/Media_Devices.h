// The camera, the microphone, the output for recorded samples and the picture library, each behind a small
// interface with a real form and a scripted one. A device that the run does not have is null.
#pragma once

#include "Platform/Handle.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

struct Captured {
    enum class Outcome { taken, cancelled, failed };

    static Captured taken(QImage picture) { return {Outcome::taken, std::move(picture), {}}; }
    static Captured cancelled() { return {Outcome::cancelled, {}, {}}; }
    static Captured failed(QString error) { return {Outcome::failed, {}, std::move(error)}; }

    Outcome outcome = Outcome::cancelled;
    QImage picture;
    QString error;
};

class Camera {
public:
    virtual ~Camera() = default;
    /// Whether there is a camera to take a picture with now.
    virtual bool present() const = 0;
    /// Takes one still picture; `done` hears the outcome once, in a later event or at once.
    virtual void capture(std::function<void(const Captured&)> done) = 0;
};

/// Delivers samples in the stored format: `RATE` a second, one channel, 32-bit big-endian floats.
class Microphone {
public:
    static constexpr int RATE = 11025;
    static constexpr int SAMPLE_BYTES = 4;
    /// The samples of one delivery, and the loudest of them on a scale of 0 to 1.
    using Delivery = std::function<void(const QByteArray& samples, double level)>;

    virtual ~Microphone() = default;
    virtual bool present() const = 0;
    /// Opens the device and delivers until `stop`, which releases it.
    virtual void start(Delivery delivery) = 0;
    virtual void stop() = 0;
};

/// One sound being played. Destroying it stops the sound.
class Channel {
public:
    virtual ~Channel() = default;
    /// Of the left channel in the block handed over last, 0 to 1.
    virtual double left_peak() const = 0;
};

/// Plays stereo float frames at `RATE` a second, pulled from a source block by block.
class Sample_Output {
public:
    static constexpr int RATE = 44100;
    /// Fills at most `frames.size() / 2` interleaved frames and answers how many; 0 ends the sound.
    using Source = std::function<int(std::span<float> frames)>;

    virtual ~Sample_Output() = default;
    /// Asks for at most `block` frames at a time. `complete` is heard once the sound has ended by itself.
    virtual std::unique_ptr<Channel> play(Source source, int block, std::function<void()> complete) = 0;
};

class Picture_Library {
public:
    virtual ~Picture_Library() = default;
    /// Answers whether the library took the picture.
    virtual bool add(const QImage& picture) = 0;
    /// Lets the user choose a picture; `picked` hears it, or none when cancelled or unreadable.
    virtual void browse(std::function<void(std::optional<QImage>)> picked) = 0;
};

struct Media_Devices {
    static inline Media_Devices* devices = nullptr;

    Camera* camera = nullptr;
    Microphone* microphone = nullptr;
    Sample_Output* output = nullptr;
    Picture_Library* pictures = nullptr;
};

/// What a run has, for as long as it runs.
class Media_Handle {
public:
    explicit Media_Handle(Media_Devices devices) : devices_(devices) {}

private:
    Media_Devices devices_;
    Handle<Media_Devices> handle_{Media_Devices::devices, &devices_};
};

inline Media_Devices& media() {
    return *Media_Devices::devices;
}
