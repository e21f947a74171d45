// What a device says about itself. Start-up chooses the device profile by it.
#pragma once

#include <QSize>
#include <QString>

struct Device {
    /// The default is a desktop. Its description names no system, because "Linux" stands for a touch tablet.
    QString os = "Desktop";
    QSize resolution{}; ///< physical pixels
    double dpi = 0;
};
