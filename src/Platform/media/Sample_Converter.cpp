/*
 * Averages the channels of each frame into one and resamples the result by linear interpolation.
 * `convert` adds its input to the bytes left over, reads the whole frames and leaves `next_`,
 * `previous_` and `rest_` ready for the next call, so one converter must get one stream's
 * deliveries in order.
 */
#include "Platform/media/Sample_Converter.h"

#include "Platform/media/Media_Devices.h"

#include <QtEndian>

#include <cstring>
#include <vector>

Sample_Converter::Sample_Converter(const QAudioFormat& from)
    : from_(from), step_(double(from.sampleRate()) / Microphone::RATE) {}

QByteArray Sample_Converter::convert(QByteArrayView bytes) {
    const int frame_bytes = from_.bytesPerFrame(), channels = from_.channelCount();
    level_ = 0;
    if (frame_bytes <= 0 || channels <= 0)
        return {};
    rest_.append(bytes.data(), bytes.size());
    const qsizetype count = rest_.size() / frame_bytes;
    std::vector<float> mono(count);
    const int sample_bytes = frame_bytes / channels;
    for (qsizetype frame = 0; frame < count; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += from_.normalizedSampleValue(rest_.constData() + frame * frame_bytes + channel * sample_bytes);
        mono[frame] = sum / channels;
    }
    rest_.remove(0, count * frame_bytes);

    // Linear interpolation; the frame before this delivery stands at -1.
    QByteArray out;
    // A sample needs the frame after it, so the loop stops short of the last frame and `next_`
    // carries over, never below -1. From 44100 a second the step is 4: five frames yield one
    // sample, at 0, and `next_` goes from 4 to -1, where `previous_` stands.
    while (next_ < double(count - 1)) {
        const auto at = static_cast<qsizetype>(std::floor(next_));
        const double fraction = next_ - double(at);
        const float before = at < 0 ? previous_ : mono[at];
        put(before + float(fraction) * (mono[at + 1] - before), out);
        next_ += step_;
    }
    if (count > 0) {
        next_ -= double(count);
        previous_ = mono[count - 1];
    }
    return out;
}

void Sample_Converter::put(float sample, QByteArray& out) {
    level_ = std::max(level_, double(std::abs(sample)));
    std::uint32_t bits;
    std::memcpy(&bits, &sample, sizeof bits);
    const std::uint32_t big = qToBigEndian(bits);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}
