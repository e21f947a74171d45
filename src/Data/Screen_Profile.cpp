/*
 * Picks the first match on the system's name, so the order of the tests matters, and splits Linux
 * further by density and width.
 */
#include "Data/Screen_Profile.h"

#include "Platform/Numbers.h"

namespace {

Screen_Profile android_profile(const Device& device) {
    const int width = device.resolution.width(), height = device.resolution.height();
    if ((device.dpi == 320 && width > 1280) || width >= 1920)
        return {Device_Profile::ANDROID, 1.66666, {cut(width * 0.6), cut(height * 0.6)}};
    // Widths from 1920 up have already returned, so 1280 by 720 at 400 dpi lands here as 640 by
    // 360.
    if (device.dpi > 320)
        return {Device_Profile::ANDROID, 2, {width / 2, height / 2}};
    return {Device_Profile::ANDROID, 1, device.resolution};
}

} // namespace

Screen_Profile screen_profile(const Device& device, QSize stage_size) {
    if (device.os.contains("iPad1") || device.os.contains("iPad2"))
        return {Device_Profile::IPAD_STANDARD, 1, {1024, 768}};
    // iPad1 and iPad2 contain this text too, so they must be tested first.
    if (device.os.contains("iPad"))
        return {Device_Profile::IPAD_RETINA, 2, {1024, 768}};
    if (device.os.contains("iPhone"))
        return {Device_Profile::IPHONE, 1, device.resolution.transposed()};
    if (device.os.contains("Linux"))
        return android_profile(device);
    return {Device_Profile::WEB, 1, stage_size};
}
