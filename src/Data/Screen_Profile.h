// Turns a device's description into its profile, its root scale and its logical screen.
#pragma once

#include "Data/Prefs.h"
#include "Platform/Device.h"

struct Screen_Profile {
    Device_Profile os;
    double root_scale;
    QSize logical_size;
};

Screen_Profile screen_profile(const Device& device, QSize stage_size);
