// The real sound output. The device is opened on first use and closed again after a silence, all on a thread of its
// own, so a slow or missing device never holds up the interface.
#pragma once

#include "Platform/sound/Sound_Player.h"

#include <QThread>

class Speaker : public Sound_Output {
public:
    ~Speaker() override;

    void play(const Clip& clip) override;

private:
    class Stream;

    QThread thread_;
    Stream* stream_ = nullptr; // lives on the thread, and ends with it
};
