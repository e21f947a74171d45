// What the whole application shares: the root node, the current mode, and the announcements by which the lower
// packages reach whoever shows things.
#pragma once

#include "Data/Mode.h"
#include "Platform/Handle.h"
#include "Platform/display/Node.h"

class Line;

struct App {
    static inline App* app = nullptr;

    /// On the stage, scaled by the root scale, so that its children lay out in logical pixels.
    Node root;
    Mode current_mode = Mode::DRAW_WALL;

    Signal<const QString&> note;     ///< a message for the message box
    Signal<const QString&> feedback; ///< a text for the read-out
    Signal<> return_to_select;       ///< a stroke or placement is over: the select tool takes over
    Signal<> scheme_changed;
    Signal<> panel_wanted;     ///< the property panel is to open for the selection
    Signal<Line&> open_wanted; ///< a text label, photo or audio note was double-tapped

    /// The next DXF handle: 2, 4, 6 and so on, through all the exports of a run.
    int ent_count() { return last_dxf_handle_ += 2; }

private:
    int last_dxf_handle_ = 0;
    Handle<App> handle_{app, this};
};

inline App& app() {
    return *App::app;
}
