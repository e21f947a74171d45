// The strip through which the shelf of thumbnails is seen and dragged. It keeps one thumbnail per open drawing.
#pragma once

#include "Interface/manager/Thumbnail.h"

#include <map>

class Thumbnail_Container : public Node {
public:
    /// To be made before the first drawing opens.
    Thumbnail_Container();

    Thumbnail& thumbnail(const Drawing& drawing) { return thumbnails_.at(&drawing); }
    /// Brings the current drawing's picture and glow up to date.
    void refresh_current();
    void refresh_all();

    Node thumbnail_shelf;

private:
    void draw_faces();
    void follow_drawings();
    void add(Drawing& drawing);
    void remove(const Drawing& drawing);
    void select_current();
    /// A drawing that became current by NEW, CLONE or LOAD shows on the strip, not somewhere beyond its ends.
    void bring_into_view(const Drawing& drawing);

    void start_drag();
    void end_drag();
    /// The nearest place at which the shelf may rest.
    double home() const;

    std::map<const Drawing*, Thumbnail> thumbnails_;
    bool dragging_ = false;
    Timer easing_{5ms, 25};
    Connections connections_;
};
