// The settings of one run, and the constants that everything shares. Nothing here is stored between runs.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Graphics.h"

#include <QString>

enum class Device_Profile { IPAD_STANDARD = 1, IPAD_RETINA = 2, IPHONE = 5, ANDROID = 6, WEB = 7 };

/// `CENTIMETERS` reads lengths in millimetres and counts the grid in centimetres.
enum class Unit_System { FEET_INCHES = 0, INCHES = 1, METERS = 2, CENTIMETERS = 3 };

enum class Export_Format { PNG = 0, PDF = 1, DXF = 2, CAMERA_ROLL = 3 };

struct Prefs {
    static inline Prefs* prefs = nullptr;

    QString UID = "UID NOT PRESENT";
    static constexpr auto LONG_LAT = "00000:000000";
    static constexpr auto VERSION = "1.9";
    Device_Profile OS = Device_Profile::WEB;
    bool touch_screen = true;

    // Drawing units to the unit of length, at scale factor 1.
    static constexpr int PIXELS_PER_INCH = 2;
    static constexpr double PIXELS_PER_MM = 0.1;
    static constexpr double PIXELS_PER_M = 100;
    double PIXELS_PER_UNIT = 1; ///< follows the current drawing

    Export_Format EXPORT_FORMAT = Export_Format::PNG;

    static constexpr int PENCIL_OFFSET = 0;
    static constexpr int SNAP_ANGLE_ARC = 4; ///< degrees to either side
    static constexpr int TEMP_LINE_WIDTH = 2;
    int PAUSE_TIME = 600; ///< milliseconds
    bool ANGLE_SNAPPING = true;
    bool ELEMENT_SNAPPING = true;
    bool GRID_SNAPPING = false;

    // The colour scheme; these are the dark one's values.
    bool BACKGROUND_IS_DARK = true;
    Color BACKGROUND_FILL_COLOR = 0x333388;
    Color LINE_COLOR = 0xFFFFFF;
    Color LINE_COLOR_UNLOCKED = 0x11FF11;
    Color WALL_FILL_COLOR = 0x666699;
    Color TEMP_LINE_COLOR = 0x999999;
    Color GUIDE_COLOR = 0xFFCC00;

    static constexpr Color LINE_COLOR_LOCKED = 0xFF1111;
    static constexpr Color LINE_COLOR_LOCKED_UNSELECTED = 0x661111;
    static constexpr Color LINE_COLOR_MERGED = 0xFFFF11;
    static constexpr Color LINE_COLOR_SOFT_MERGED = 0xFF6611;
    static constexpr Color SHELF_FILL_COLOR = 0xB8BBC0;
    static constexpr Color PANEL_COLOR = 0x334455;

    static constexpr int LINE_WIDTH = 1;
    static constexpr int STAIR_THICKNESS = 72;
    static constexpr int MAX_NUMBER_OF_DRAWINGS = 20;
    static constexpr int DXF_TEXT_HEIGHT = 6;
    int WALL_THICKNESS = 10;
    int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 736; ///< logical pixels
    int PAGE_WIDTH = 2048, PAGE_HEIGHT = 1536;
    double THUMBNAIL_SCALE = 0.12;
    bool LOCAL_FILES = true;
    int NUMBER_OF_STARTS = 0;

    // What the tool palettes chose for the next element.
    int LINE_LINE_WIDTH = LINE_WIDTH;
    int FREE_LINE_WIDTH = LINE_WIDTH;
    bool HAS_S_ARROW = false;
    bool HAS_E_ARROW = false;
    double DASHED_LINE_SCALE = 0.01;
    int default_door_type = 0, default_window_type = 0, default_furniture_type = 0;
    double default_door_width = 0;   ///< drawing units at scale factor 1; 0 while none was chosen
    double default_window_width = 0; ///< drawing units at scale factor 1; 0 while no file gave one

    QPointF screen_centre() const { return {SCREEN_WIDTH * 0.5, SCREEN_HEIGHT * 0.5}; }

private:
    Handle<Prefs> handle_{prefs, this};
};

inline Prefs& prefs() {
    return *Prefs::prefs;
}
