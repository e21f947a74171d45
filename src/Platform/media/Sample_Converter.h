// Turns whatever a microphone offers (any rate, channel count and sample format) into the stored format. It keeps
// its place between deliveries, so a stream converted in pieces equals the stream converted whole.
#pragma once

#include <QAudioFormat>
#include <QByteArray>

class Sample_Converter {
public:
    explicit Sample_Converter(const QAudioFormat& from);

    /// Whole frames only; a partial frame at the end waits for the next delivery.
    QByteArray convert(QByteArrayView bytes);
    /// The loudest sample of the last conversion, 0 to 1.
    double level() const { return level_; }

private:
    void put(float sample, QByteArray& out);

    QAudioFormat from_;
    double step_;     ///< input frames per output sample
    double next_ = 0; ///< where the next output sample lies, in input frames from the start of the delivery
    float previous_ = 0;
    QByteArray rest_; ///< a partial frame
    double level_ = 0;
};
