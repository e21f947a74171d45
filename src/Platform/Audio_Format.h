// The plain sample formats that the sound output and the media devices ask of Qt's audio devices.
#pragma once

#include <QAudioFormat>

inline QAudioFormat audio_format(int sample_rate, int channels, QAudioFormat::SampleFormat samples) {
    QAudioFormat format;
    format.setSampleRate(sample_rate);
    format.setChannelCount(channels);
    format.setSampleFormat(samples);
    return format;
}
