// Plays stored samples (11,025 a second, mono, big-endian floats) as the 44,100 stereo frames a second of the
// sample output, by holding each sample for four frames.
#pragma once

#include "Platform/media/Media_Devices.h"

#include <QByteArray>

#include <span>

/// Bytes of the longest recording: what a take may grow to and what a stored one may inflate to. 64 s, past the 61 s
/// that the recorder's clock allows a take, at 44,100 bytes a second: 2.8 MB, so that any number of notes playing
/// at once fit comfortably in memory.
constexpr qsizetype LONGEST_RECORDING = 64 * Microphone::RATE * Microphone::SAMPLE_BYTES;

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
