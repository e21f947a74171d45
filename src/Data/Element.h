// Whatever can be the selection of a drawing: an element (`Line` and its kin) or one end point (`A_Point`).
#pragma once

#include "Data/File_Limits.h"
#include "Platform/display/Node.h"

class A_Point;
class Drawing;
class Element;
class Line;

/// The codes stand in drawing files.
enum class Element_Type {
    NONE = 0,
    LINE = 1,
    DASHED_LINE = 2,
    DIMENSION_LINE = 4,
    WALL = 8,
    DOOR = 16,
    WINDOW = 32,
    TEXT = 64,
    CUSTOM_SYMBOL = 128,
    PHOTO = 256,
    FREE = 512,
    FURNITURE = 1024,
    AUDIO = 2048,
    CIRCLE = 4096,
    QUARTER_ARC = 8192,
    STAIRS = 16348, // not 16384: stored files hold this value
};

/// The unseen shape by which an element takes the pointer. The element draws it; the interface gives it behaviour.
class Hit_Shape : public Node {
public:
    static constexpr Color COLOR = 0xFF0000;
    static constexpr double GUIDE_REACH = 1000;

    struct Behaviour {
        virtual ~Behaviour() = default;
    };

    explicit Hit_Shape(const Element& owner);

    /// Shows the shape, half opaque, with its owner's guide lines.
    void show_guide();
    void hide_guide();
    /// Follows a change of the owner's geometry, if the guides are showing.
    void redraw_guide();

    std::unique_ptr<Behaviour> behaviour;

private:
    const Element& owner_;
    std::unique_ptr<Node> guide_shape_;
};

class Element : public Node {
public:
    explicit Element(Drawing& drawing);

    virtual void select() = 0;
    virtual void de_select() = 0;
    virtual void paint() = 0;
    virtual void nudge(QPoint step) = 0;
    /// Turns by `degrees`, or to them when `absolute`. With `start` the start point stays, otherwise the end point.
    virtual void adjust_angle(double degrees, bool start = true, bool absolute = false) = 0;
    /// The angle that an absolute `adjust_angle` sets.
    virtual double own_angle() const { return angle; }
    virtual void lock() = 0;
    virtual void unlock() = 0;
    /// What the delete button removes: an element itself, or every element that ends at a point.
    virtual std::vector<Line*> elements_to_delete() = 0;
    virtual void draw_guides(Graphics&) const {}
    /// What it holds in memory, as the budget counts it. An end point is counted with its element.
    virtual Cost held_cost() const { return {}; }

    Drawing& document;
    QString name;
    Element_Type type = Element_Type::NONE;
    double angle = 0; ///< degrees; a point's is that of its host
    bool is_selected = false;
    bool is_locked = false;
    Color line_color = 0;
    Hit_Shape hit_area{*this};

protected:
    /// Takes the selection from whoever has it, this element included.
    void take_selection();
    void drop_selection();
    static Stroke guide_stroke();
};
