// The rubber-band tool behind every stroke mode. A pause commits what is drawn so far, and the stroke goes on from
// its end. Positions are in the current drawing's units.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/Mode.h"
#include "Data/Prefs.h"
#include "Platform/Clock.h"
#include "Platform/display/Node.h"

class Temp_Line : public Node {
public:
    Temp_Line();

    static bool is_stroke_mode(Mode mode);

    void start(Mode mode, QPointF point);
    void draw(QPointF point);
    void complete();
    /// Drops what is not committed yet.
    void cancel();

private:
    bool is_free() const { return current_mode == Mode::DRAW_FREEHAND || current_mode == Mode::DRAW_FREESHAPE; }
    void show_crosshair();
    void preview();
    void preview_box();
    void on_pause();
    void begin_path(QPointF point);
    void extend_path(QPointF point);
    /// Changes nothing, not even the selection.
    bool drew_nothing() const;
    void commit();
    void make_path();

    Mode current_mode = Mode::DRAW_LINE;
    QPointF s, e;
    /// Where the last move of any stroke left the end point, and so the crosshair; the origin before the first.
    QPointF last_end;
    bool mouse_moved = false;
    Timer t{Milliseconds(prefs().PAUSE_TIME), 1};
    Draw_Path::Path path_;
    Node guide_shape, free_shape;
};
