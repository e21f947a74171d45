// Plays stored samples (11,025 a second, mono, big-endian floats) as the 44,100 stereo frames a second of the
// sample output, by holding each sample for four frames.
#pragma once

#include <QByteArray>

#include <span>

class Recording_Reader {
public:
    explicit Recording_Reader(const QByteArray& samples) : samples_(samples) {}

    /// Fills at most `frames.size() / 2` frames, and 0 once the samples have run out.
    int fill(std::span<float> frames);
    void rewind() { phase_ = 0; }

private:
    const QByteArray& samples_;
    double phase_ = 0; ///< in stored samples
};

/// The sample at `index` of stored bytes.
float stored_sample(const QByteArray& samples, qsizetype index);
