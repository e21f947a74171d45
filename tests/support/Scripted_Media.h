// Media devices that a test drives: it decides what the camera takes, what the microphone hears and when the
// output asks for samples.
#pragma once

#include "Platform/media/Media_Devices.h"

#include <list>

struct Scripted_Camera : Camera {
    bool present() const override { return is_present; }
    void capture(std::function<void(const Captured&)> done) override { pending = std::move(done); }

    /// Hands the pending capture its outcome.
    void finish(const Captured& captured) { std::exchange(pending, nullptr)(captured); }
    void take(const QImage& picture) { finish(Captured::taken(picture)); }

    bool is_present = true;
    std::function<void(const Captured&)> pending;
};

struct Scripted_Microphone : Microphone {
    bool present() const override { return is_present; }
    void start(Delivery on_delivery) override { delivery = std::move(on_delivery); }
    void stop() override { delivery = nullptr; }

    bool is_present = true;
    Delivery delivery; ///< while open
};

class Scripted_Samples : public Sample_Output {
public:
    struct Sound {
        Source source;
        int block;
        std::function<void()> complete;
    };

    std::unique_ptr<Channel> play(Source source, int block, std::function<void()> complete) override {
        sounds.push_back({std::move(source), block, std::move(complete)});
        return std::make_unique<Scripted_Channel>(*this, std::prev(sounds.end()));
    }

    /// Asks the sound for one block, as the device would; a sound that gives nothing completes.
    std::vector<float> pull(Sound& sound) {
        std::vector<float> frames(2 * std::size_t(sound.block));
        frames.resize(2 * std::size_t(sound.source(frames)));
        if (frames.empty())
            std::exchange(sound.complete, [] {})();
        return frames;
    }
    /// Pulls until the sound ends, and answers all that it played.
    std::vector<float> play_out(Sound& sound) {
        std::vector<float> all;
        for (std::vector<float> block = pull(sound); !block.empty(); block = pull(sound))
            all.insert(all.end(), block.begin(), block.end());
        return all;
    }

    std::list<Sound> sounds; ///< that are playing, oldest first

private:
    struct Scripted_Channel : Channel {
        Scripted_Channel(Scripted_Samples& output, std::list<Sound>::iterator sound) : output(output), sound(sound) {}
        ~Scripted_Channel() override { output.sounds.erase(sound); }
        double left_peak() const override { return 0; }
        Scripted_Samples& output;
        std::list<Sound>::iterator sound;
    };
};

struct Scripted_Library : Picture_Library {
    bool add(const QImage& picture) override {
        if (accepts)
            added.push_back(picture);
        return accepts;
    }
    void browse(std::function<void(std::optional<QImage>)> picked) override { picked(next_pick); }

    bool accepts = true;
    std::vector<QImage> added;
    std::optional<QImage> next_pick;
};
