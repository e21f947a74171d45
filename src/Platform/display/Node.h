// A node of the display tree: a transform, a vector drawing and children painted over it in order.
// The tree owns nothing. A node leaves its parent, and lets its children go, when it is destroyed.
#pragma once

#include "Platform/Signal.h"
#include "Platform/display/Graphics.h"

#include <QImage>
#include <QTransform>

struct Pointer_Event {
    QPointF stage_position;
    Node* target = nullptr; ///< the node under the pointer, or the stage

    /// Keeps the event from the ancestors; the node's other listeners still get it.
    void stop_bubbling() { bubbles = false; }
    /// Keeps the event from every later listener.
    void consume() { bubbles = false, consumed = true; }

    bool bubbles = true;
    bool consumed = false;
};
using Pointer_Signal = Signal<Pointer_Event&>;

struct Node_Events {
    Pointer_Signal press, move, release, click, double_click; ///< these bubble from the target up to the stage
    Pointer_Signal enter, leave;                              ///< the pointer came over, or left, the node's subtree
    Signal<> added_to_stage, removed_from_stage;
};

/// Multipliers on the colour channels of a subtree.
struct Tint {
    float red = 1, green = 1, blue = 1;
    bool operator==(const Tint&) const = default;
};

struct Glow {
    Color color = 0;
    double radius = 6;
};

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Node* parent() const { return parent_; }
    /// Puts `child` on top, taking it from where it was.
    void add_child(Node& child);
    void add_child_at_bottom(Node& child);
    void remove_from_parent();
    void remove_children();
    /// Bottom to top.
    std::vector<Node*> children() const;
    bool on_stage() const;

    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void set_position(QPointF position);
    /// Degrees, clockwise; reads back within -180 to 180.
    double rotation() const { return rotation_; }
    void set_rotation(double degrees);
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }
    void set_scale(double factor) { set_scale(factor, factor); }
    void set_scale(double x, double y);
    /// From the node's own coordinates to its parent's.
    QTransform transform() const;
    QPointF to_stage(QPointF local) const;
    QPointF from_stage(QPointF stage_position) const;
    /// Of the drawing and the visible children, transparent ones too, in the node's own coordinates.
    QRectF bounds() const;

    /// At 0 the subtree is not painted, but still takes the pointer.
    double alpha() const { return alpha_; }
    void set_alpha(double alpha);
    /// An invisible subtree is neither painted nor hit.
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    void set_tint(Tint tint);
    void set_glow(std::optional<Glow> glow);
    void set_blur(double radius);
    void set_clip(std::optional<QRectF> clip);

    /// Paints the subtree in the node's own coordinates, whatever its position, rotation and scale.
    void render(QPainter& painter) const;

    Node_Events& events();

    Graphics graphics{*this};
    bool mouse_enabled = true;  ///< off: the pointer falls through the node's own content
    bool mouse_children = true; ///< off: a hit on a descendant counts as a hit on this node

protected:
    /// What a subclass shows besides `graphics`. It calls `content_changed` after every change.
    virtual QRectF content_bounds() const { return {}; }
    virtual void paint_content(QPainter&, Tint) const {}
    virtual bool content_contains(QPointF local) const { return content_bounds().contains(local); }
    void content_changed();

private:
    Node* parent_ = nullptr;
    QPointF position_;
    double rotation_ = 0, scale_x_ = 1, scale_y_ = 1, alpha_ = 1;
    bool visible_ = true;
    std::unique_ptr<Node_Events> events_;
};
