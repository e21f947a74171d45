/*
 * Runs the camera, the microphone and the audio output, and saves and opens pictures, handing
 * results back through callbacks. The camera window reports one outcome and is then deleted. A
 * microphone take converts what the device records and delivers it until the take is destroyed. A
 * channel lets the audio device pull blocks from a source, and reports completion once the source
 * is spent and the device idle, or once the device has failed. The callbacks of camera and channel
 * may end the object that calls them, so their functions are moved out first.
 */
#include "Platform/media/Device_Media.h"

#include "Platform/Audio_Format.h"
#include "Platform/media/Deflate.h"
#include "Platform/media/Sample_Converter.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBoxLayout>
#include <QCamera>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstring>

// --- camera ---

/// A window with the live picture, TAKE and CANCEL. The camera runs only while it is open.
class Device_Camera::Viewfinder : public QDialog {
public:
    explicit Viewfinder(std::function<void(const Captured&)> done) : done_(std::move(done)) {
        setWindowTitle("Camera");
        setModal(true);
        preview_.setMinimumSize(640, 480);
        preview_.setAlignment(Qt::AlignCenter);
        preview_.setStyleSheet("background: #222");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(&cancel_);
        buttons->addStretch();
        buttons->addWidget(&take_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&preview_);
        layout->addLayout(buttons);

        session_.setCamera(&camera_);
        session_.setImageCapture(&capture_);
        session_.setVideoSink(&sink_);
        connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            preview_.setPixmap(QPixmap::fromImage(frame.toImage()).scaled(preview_.size(), Qt::KeepAspectRatio));
        });
        connect(&take_, &QPushButton::clicked, this, [this] {
            // One press asks for one picture; the button stays off, since the outcome closes the
            // window.
            take_.setEnabled(false);
            capture_.capture();
        });
        connect(&cancel_, &QPushButton::clicked, this, [this] { finish(Captured::cancelled()); });
        connect(&capture_, &QImageCapture::imageCaptured, this,
                [this](int, const QImage& picture) { finish(Captured::taken(picture)); });
        connect(&capture_, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& text) { finish(Captured::failed(text)); });
        connect(&camera_, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& text) { finish(Captured::failed(text)); });
        connect(this, &QDialog::rejected, this, [this] { finish(Captured::cancelled()); });
        camera_.start();
        show();
    }

private:
    // Reports the first outcome only: `done_` is empty from then on, so a camera error after a
    // taken picture is dropped. The exchange holds the function in a temporary while it runs, so
    // its captures live through the call.
    void finish(const Captured& captured) {
        if (!done_)
            return;
        camera_.stop();
        hide();
        std::exchange(done_, nullptr)(captured);
    }

    std::function<void(const Captured&)> done_;
    QCamera camera_{QMediaDevices::defaultVideoInput()};
    QImageCapture capture_;
    QVideoSink sink_;
    // Declared after the camera, capture and sink, so that it is destroyed before them.
    QMediaCaptureSession session_;
    QLabel preview_;
    QPushButton take_{"TAKE"}, cancel_{"CANCEL"};
};

Device_Camera::Device_Camera() = default;
Device_Camera::~Device_Camera() = default;

bool Device_Camera::present() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void Device_Camera::capture(std::function<void(const Captured&)> done) {
    // The window goes once the event that closed it has ended, and the camera with it.
    if (viewfinder_)
        viewfinder_.release()->deleteLater();
    viewfinder_ = std::make_unique<Viewfinder>([this, done = std::move(done)](const Captured& captured) {
        // Emptied before `done` runs, so that `done` may call `capture` again without this window
        // being released twice.
        viewfinder_.release()->deleteLater();
        done(captured);
    });
}

// --- microphone ---

class Device_Microphone::Take {
public:
    Take(const QAudioDevice& device, Delivery delivery)
        : source_(device, device.preferredFormat()), converter_(source_.format()), delivery_(std::move(delivery)) {
        QIODevice* input = source_.start();
        if (input)
            QObject::connect(input, &QIODevice::readyRead, &source_, [this, input] {
                const QByteArray samples = converter_.convert(input->readAll());
                if (!samples.isEmpty())
                    delivery_(samples, converter_.level());
            });
    }
    // Members are destroyed in reverse order, so without this the source would still be running
    // when the converter and the delivery that its handler uses are gone.
    ~Take() { source_.stop(); }

private:
    QAudioSource source_;
    Sample_Converter converter_;
    Delivery delivery_;
};

Device_Microphone::Device_Microphone() = default;
Device_Microphone::~Device_Microphone() = default;

bool Device_Microphone::present() const {
    return !QMediaDevices::defaultAudioInput().isNull();
}

void Device_Microphone::start(Delivery delivery) {
    // The old take ends before the device is opened again, and stays gone if there is no device
    // now.
    take_.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (!device.isNull())
        take_ = std::make_unique<Take>(device, std::move(delivery));
}

void Device_Microphone::stop() {
    take_.reset();
}

// --- sample output ---

namespace {

QAudioFormat stereo_floats() {
    return audio_format(Sample_Output::RATE, 2, QAudioFormat::Float);
}

/// The source as the stream that the device pulls from. It ends where the source does.
class Pulled : public QIODevice {
public:
    Pulled(Sample_Output::Source source, int block) : source_(std::move(source)), block_(block) {
        open(ReadOnly | Unbuffered);
    }

    bool ended() const { return ended_; }
    double left_peak() const { return left_peak_; }

private:
    bool isSequential() const override { return true; }
    // A full block is promised until the source ends: 1024 frames of two floats are 8192 bytes.
    qint64 bytesAvailable() const override { return ended_ ? 0 : block_ * 2 * qint64(sizeof(float)); }
    qint64 writeData(const char*, qint64) override { return -1; }
    // Asks the source for at most one block of whole frames. With a block of 2048, a request for
    // 4100 bytes is 512 frames, or 1024 floats; if the source fills 300 frames, 2400 bytes are
    // returned. A short block does not end the stream, only an empty one does, and a request too
    // small for a frame returns 0 without asking the source.
    qint64 readData(char* data, qint64 size) override {
        if (ended_)
            return 0;
        const auto frames = std::min<qint64>(block_, size / qint64(2 * sizeof(float)));
        buffer_.resize(std::size_t(2 * frames));
        const int filled = frames > 0 ? source_(buffer_) : 0;
        if (filled == 0 && frames > 0)
            ended_ = true;
        left_peak_ = 0;
        for (int frame = 0; frame < filled; ++frame)
            left_peak_ = std::max(left_peak_, double(std::abs(buffer_[std::size_t(2 * frame)])));
        std::memcpy(data, buffer_.data(), std::size_t(filled) * 2 * sizeof(float));
        return qint64(filled) * 2 * qint64(sizeof(float));
    }

    Sample_Output::Source source_;
    int block_;
    std::vector<float> buffer_;
    bool ended_ = false;
    double left_peak_ = 0;
};

class Device_Channel : public Channel {
public:
    Device_Channel(Sample_Output::Source source, int block, std::function<void()> complete)
        : pulled_(std::move(source), block), complete_(std::move(complete)) {
        QObject::connect(&sink_, &QAudioSink::stateChanged, &sink_, [this](QAudio::State state) {
            // The device has played out everything once the source is spent and it runs dry. A device that fails
            // plays nothing more, so the sound is over too.
            if ((state == QAudio::IdleState && pulled_.ended()) || (state == QAudio::StoppedState && failed()))
                complete_soon();
        });
        sink_.start(&pulled_);
        // A device that cannot be opened may say so without a change of state.
        if (failed())
            complete_soon();
    }
    ~Device_Channel() override {
        // Stopping changes the sink's state, which must not be taken for the end of the sound.
        sink_.disconnect();
        sink_.stop();
    }

    double left_peak() const override { return pulled_.left_peak(); }

private:
    // An underrun only means that the supply ran dry, which also happens at the normal end of a
    // sound.
    bool failed() const { return sink_.error() != QAudio::NoError && sink_.error() != QAudio::UnderrunError; }
    /// Heard after the current handler, since hearing it may end the channel, and the sink with it.
    void complete_soon() {
        // With the sink as context, a call still waiting when the channel is destroyed is dropped.
        QMetaObject::invokeMethod(
            &sink_,
            [this] {
                // The state handler and the constructor can each queue a call for the same
                // failure; the first empties the function, and a second finds nothing to do.
                if (complete_)
                    std::exchange(complete_, nullptr)();
            },
            Qt::QueuedConnection);
    }

    // Declared before the sink, which reads from it and so must be destroyed first.
    Pulled pulled_;
    QAudioSink sink_{QMediaDevices::defaultAudioOutput(), stereo_floats()};
    std::function<void()> complete_;
};

} // namespace

std::unique_ptr<Channel> Device_Sample_Output::play(Source source, int block, std::function<void()> complete) {
    return std::make_unique<Device_Channel>(std::move(source), block, std::move(complete));
}

// --- picture library ---

bool Picture_Folder::add(const QImage& picture) {
    // Milliseconds keep apart pictures saved within one second; dots stand in for the colons that
    // Windows bars from file names.
    const QString name = "Velbrim " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss.zzz") + ".png";
    const QByteArray bytes = encode_picture(picture);
    return !bytes.isEmpty() && Files::files->write(Folder::pictures, name, bytes);
}

// `picked` is called once on each path, and gets none both for a cancelled dialog and for a file
// that is too big, unreadable or no picture. The size is checked before anything is read into
// memory.
void Picture_Folder::browse(std::function<void(std::optional<QImage>)> picked) {
    const QString path =
        QFileDialog::getOpenFileName(nullptr, "Choose a picture", Files::files->folder_path(Folder::pictures),
                                     "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)");
    if (path.isEmpty())
        return picked(std::nullopt);
    QFile file(path);
    const QImage picture =
        file.size() <= MEDIA_LIMIT && file.open(QIODevice::ReadOnly) ? decode_picture(file.readAll()) : QImage();
    picked(picture.isNull() ? std::nullopt : std::optional(picture));
}
