/*
 * Queues each clip to a separate thread, where the stream adds it to the mixer, opens the default
 * audio device if need be and restarts the timer that closes it. While open, the device pulls its
 * samples from the mixer through readData().
 */
#include "Platform/sound/Speaker.h"

#include "Platform/Audio_Format.h"
#include "Platform/sound/Mixer.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

constexpr std::chrono::microseconds latency = 60ms;
constexpr Milliseconds linger = 2s; // longer than any clip, so that a run of taps finds the device open

QAudioFormat mixer_format() {
    return audio_format(Mixer::sample_rate, 1, QAudioFormat::Int16);
}

} // namespace

/// The mixer, as the endless stream that the device pulls from.
class Speaker::Stream : public QIODevice {
public:
    Stream() {
        open(ReadOnly | Unbuffered);
        close_timer_.setSingleShot(true);
        close_timer_.callOnTimeout([this] {
            sink_.reset();
            // Without a device nothing pulls the clips, so they are dropped here rather than
            // sounding when one is opened later.
            mixer_ = {};
        });
    }

    void play(const Clip& clip) {
        mixer_.start(clip);
        // An active timer means that the device was opened or found missing. A missing one is
        // looked for again only once the timer has run out.
        if (!close_timer_.isActive())
            open_device();
        close_timer_.start(linger);
    }

private:
    void open_device() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        sink_.emplace(device, mixer_format());
        sink_->setBufferSize(mixer_format().bytesForDuration(latency.count()));
        sink_->start(this);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return mixer_format().bytesForDuration(latency.count()); }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 readData(char* data, qint64 size) override {
        const std::span samples(reinterpret_cast<std::int16_t*>(data), size / sizeof(std::int16_t));
        mixer_.mix(samples);
        return samples.size_bytes();
    }

    Mixer mixer_;
    std::optional<QAudioSink> sink_;
    QTimer close_timer_{this};
};

Speaker::~Speaker() {
    thread_.quit();
    thread_.wait();
}

void Speaker::play(const Clip& clip) {
    if (!stream_) {
        stream_ = new Stream;
        stream_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, stream_, &QObject::deleteLater);
        thread_.start();
    }
    // The call runs later, on the stream's thread. Capturing the clip by reference holds only
    // because clips are constants.
    QMetaObject::invokeMethod(stream_, [stream = stream_, &clip] { stream->play(clip); });
}
