// The real forms of the media devices, over Qt Multimedia. Each opens its device on first use and releases it
// afterwards. A desktop has no system camera screen, so the camera brings the least that serves as one: a
// viewfinder with take and cancel.
#pragma once

#include "Platform/Files.h"
#include "Platform/media/Media_Devices.h"

class Device_Camera : public Camera {
public:
    Device_Camera();
    ~Device_Camera() override;

    bool present() const override;
    void capture(std::function<void(const Captured&)> done) override;

private:
    class Viewfinder;
    std::unique_ptr<Viewfinder> viewfinder_;
};

class Device_Microphone : public Microphone {
public:
    Device_Microphone();
    ~Device_Microphone() override;

    bool present() const override;
    void start(Delivery delivery) override;
    void stop() override;

private:
    class Take;
    std::unique_ptr<Take> take_;
};

class Device_Sample_Output : public Sample_Output {
public:
    std::unique_ptr<Channel> play(Source source, int block, std::function<void()> complete) override;
};

/// The pictures folder of `Files`; browsing opens a file dialog there.
class Picture_Folder : public Picture_Library {
public:
    bool add(const QImage& picture) override;
    void browse(std::function<void(std::optional<QImage>)> picked) override;
};
