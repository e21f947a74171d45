// A node of the display tree: a transform, a vector drawing and children painted over it in order.
// The tree owns nothing. A node leaves its parent, and lets its children go, when it is destroyed;
// no notices are sent for that, because their listeners may be half destroyed themselves.
#pragma once

#include "Platform/Signal.h"
#include "Platform/display/Child_Grid.h"
#include "Platform/display/Graphics.h"

#include <QImage>
#include <QTransform>

#include <span>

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

/// Points at a node for as long as it lives, and is null afterwards.
class Node_Ref {
public:
    Node_Ref() = default;
    Node_Ref(Node& node);

    Node* get() const { return life_.expired() ? nullptr : node_; }

private:
    Node* node_ = nullptr;
    std::weak_ptr<Node_Events> life_;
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
    bool on_stage() const { return on_stage_; }

    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void set_position(QPointF position);
    /// Degrees, clockwise; reads back within -180 to 180.
    double rotation() const { return turn_ ? turn_->rotation : 0; }
    void set_rotation(double degrees);
    double scale_x() const { return turn_ ? turn_->scale_x : 1; }
    double scale_y() const { return turn_ ? turn_->scale_y : 1; }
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

    /// How pictures are drawn when they do not fall on whole pixels: smoothed, or each pixel taken as it is.
    enum class Pictures { smoothed, plain };
    /// Paints the subtree in the node's own coordinates, whatever its position, rotation and scale.
    void render(QPainter& painter, Pictures pictures = Pictures::smoothed) const;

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

    /// `on_stage()` has changed. Called before any listener hears of it, so it must leave the tree alone.
    virtual void stage_changed() {}
    /// `position()` has changed. Called before any listener hears of it, so it must leave the tree alone.
    virtual void position_changed() {}

private:
    friend class Graphics;
    friend class Node_Ref;
    friend class Stage;

    struct Links {
        Node *previous = nullptr, *next = nullptr;
    };
    /// Most nodes are never turned or scaled, and do without.
    struct Turn {
        double rotation = 0, scale_x = 1, scale_y = 1;
    };
    struct Rare_Effects {
        Tint tint;
        std::optional<Glow> glow;
        double blur = 0;
        std::optional<QRectF> clip;
    };
    /// What a node inherits while it is painted.
    struct View {
        QTransform transform; ///< from the node's coordinates to the painter's
        Bounds area;          ///< what needs painting, in the node's coordinates
        double opacity = 1;
        Tint tint;
    };

    void insert(Node& child, Node* below);
    void unlink();
    void set_on_stage(bool on, std::vector<Node_Ref>* listeners);
    void announce_stage();

    Turn& change_turn();
    Rare_Effects& change_effects();
    /// How far glow and blur reach beyond what they are applied to.
    double spread() const;
    Bounds clipped(const Bounds& box) const;
    bool painted() const { return visible_ && alpha_ > 0; }

    void changed();
    void mark_stale();
    void leave_stale_list();
    void settle(bool damage_covered);
    void measure();
    void damage(Bounds local) const;
    /// Where the subtree's ink lies, in the parent's coordinates: the pieces of a sparse subtree, else its extent.
    std::span<const Bounds> ink_pieces() const;
    /// Keeps the boxes of ink apart when there are few of them and they cover much less than their hull.
    void find_sparse_ink();
    Bounds exact_bounds() const;

    Node* hit(QPointF local, double pixel);

    /// A node with many children keeps a grid of where they lie, while it has many.
    void keep_grid();
    /// What the grid enters a child by: its `outer_`, for painting and for the pointer.
    static Bounds reach(const Extent& extent);
    /// The children that may touch `area`, bottom to top, the stale ones among them.
    std::vector<Node*> children_near(const Bounds& area) const;

    void render(QPainter& painter, const Bounds& area, Pictures pictures = Pictures::smoothed) const;
    void paint(QPainter& painter, View view) const;
    void paint_subtree(QPainter& painter, const View& view) const;
    void paint_filtered(QPainter& painter, const View& view) const;

    // What a walk over many siblings reads comes first, and lies together.
    bool visible_ = true;
    bool on_stage_ = false;
    bool stale_ = false;   ///< the extents are out of date; the node is then in its parent's stale list
    bool changed_ = false; ///< all of the node needs repainting, where it was and where it is
    Links siblings_;
    Extent outer_; ///< in the parent's coordinates
    Extent inner_; ///< in the node's own

    Node *parent_ = nullptr, *bottom_child_ = nullptr, *top_child_ = nullptr, *stale_child_ = nullptr;
    Links stale_siblings_;
    int child_count_ = 0;
    int changes_since_measured_ = 0;
    QPointF position_;
    double alpha_ = 1;
    std::unique_ptr<Turn> turn_;
    std::unique_ptr<Rare_Effects> effects_;
    std::shared_ptr<Node_Events> events_;
    /// Rises from each child to the one above it: children come in at the top or the bottom only.
    std::int64_t order_ = 0;
    /// Holds each child by its `reach`, whenever there is one.
    std::unique_ptr<Child_Grid> grid_;
    /// The boxes of a sparse subtree's ink, such as the two lines of a guide cross: when it moves, the strips under
    /// them are painted again, not the square around them.
    std::unique_ptr<std::vector<Bounds>> sparse_ink_;
};
