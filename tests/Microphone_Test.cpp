// The real audio path, against a sound server of the test's own whose microphone is a 440 Hz tone.
#include "Data/Recording.h"
#include "Platform/media/Device_Media.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

namespace {

/// Runs until the process ends or `done` holds, and answers `done`.
bool run_events_until(const std::function<bool()>& done) {
    QDeadlineTimer deadline(30000); // ms: a server that never answers fails the test rather than hangs it
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return done();
}

class Sound_Server {
public:
    Sound_Server() {
        // The client library finds the server through this; it must be in place before the first device query.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                                     "module-native-protocol-unix", "-L", "module-sine-source frequency=440", "-L",
                                     "module-null-sink"});
        const QString socket = folder_.filePath("pulse/native");
        ready_ =
            server_.waitForStarted() &&
            run_events_until([&] { return QFileInfo::exists(socket) || server_.state() == QProcess::NotRunning; }) &&
            server_.state() == QProcess::Running;
    }
    ~Sound_Server() {
        server_.kill();
        server_.waitForFinished();
    }

    bool ready() const { return ready_; }
    QString log() { return QString::fromLocal8Bit(server_.readAll()); }

private:
    QTemporaryDir folder_;
    QProcess server_;
    bool ready_ = false;
};

/// From the zero crossings of the last `seconds` of the samples.
double pitch_of(const QByteArray& stored, double seconds) {
    const qsizetype count = stored.size() / 4, span = qsizetype(seconds * Microphone::RATE);
    int crossings = 0;
    for (qsizetype at = count - span + 1; at < count; ++at)
        crossings += (stored_sample(stored, at - 1) < 0) != (stored_sample(stored, at) < 0);
    return crossings / 2.0 / seconds;
}

TEST(Real_Audio, TheMicrophoneDeliversTheTonesPitchInTheStoredFormatAndPlaybackEnds) {
    Sound_Server server;
    ASSERT_TRUE(server.ready()) << server.log().toStdString();

    Device_Microphone microphone;
    ASSERT_TRUE(microphone.present());
    QByteArray recording;
    double loudest = 0;
    microphone.start([&](const QByteArray& samples, double level) {
        recording += samples;
        loudest = std::max(loudest, level);
    });
    ASSERT_TRUE(run_events_until([&] { return recording.size() >= 2 * Microphone::RATE * 4; }));
    microphone.stop();
    EXPECT_EQ(recording.size() % 4, 0);
    EXPECT_NEAR(pitch_of(recording, 1), 440, 5);
    EXPECT_GT(loudest, 0.1);
    EXPECT_LE(loudest, 1.0);

    // A quarter of a second of it, played into the server's silent output, ends by itself.
    const QByteArray part = recording.first(Microphone::RATE);
    Recording_Reader reader(part);
    long frames = 0;
    bool complete = false;
    Device_Sample_Output output;
    const auto channel = output.play(
        [&](std::span<float> block) {
            const int filled = reader.fill(block);
            frames += filled;
            return filled;
        },
        8192, [&] { complete = true; });
    ASSERT_TRUE(run_events_until([&] { return complete; }));
    EXPECT_EQ(frames, 4 * (part.size() / 4));
}

} // namespace
