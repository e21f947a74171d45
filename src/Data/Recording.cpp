/*
 * Decodes stored samples and repeats each one into both channels, keeping the phase between calls
 * so that a fill can end midway through a held sample.
 */
#include "Data/Recording.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

float stored_sample(const QByteArray& samples, qsizetype index) {
    const std::uint32_t bits = qFromBigEndian<std::uint32_t>(samples.constData() + 4 * index);
    float sample;
    std::memcpy(&sample, &bits, sizeof sample);
    return sample;
}

int Recording_Reader::fill(std::span<float> frames) {
    const qsizetype count = samples_.size() / 4;
    int filled = 0;
    // An odd last float stays unwritten: a span of 5 takes 2 frames.
    for (; 2 * std::size_t(filled) + 1 < frames.size(); ++filled) {
        const auto index = static_cast<qsizetype>(std::floor(phase_));
        if (index >= count)
            break;
        frames[2 * filled] = frames[2 * filled + 1] = stored_sample(samples_, index);
        phase_ += 0.25;
    }
    return filled;
}
