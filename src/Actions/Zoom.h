// Changes the view of the current drawing: its scale is the zoom and its position the pan.
#pragma once

#include "Platform/Clock.h"

#include <QPointF>

class Zoom {
public:
    static inline Zoom* zoom = nullptr;

    Zoom();

    /// One step along the ladder of quarters. Each answers whether the zoom changed.
    static bool zoom_in();
    static bool zoom_out();
    static void zoom_by(double factor);
    /// Glides back to zoom 1, with the drawing centred.
    static void reset_zoom();
    /// Centres the page, and shifts everything on it the other way. This is an edit, which can be undone.
    static void re_center();

private:
    static constexpr int RESET_TICKS = 10;

    void on_reset_tick();

    Handle<Zoom> handle_{zoom, this};
    Timer reset_timer_{5ms, RESET_TICKS};
    Connection on_current_changed_;
};
