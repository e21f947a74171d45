// The root of the display tree. It turns the window's input into pointer events and knows what needs repainting.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

#include <QRegion>

class Text_Input;

class Stage : public Node {
public:
    static inline Stage* stage = nullptr;

    Stage();
    ~Stage() override;

    QSize size() const { return size_; }
    void resize(QSize size);
    Signal<> resized;

    Color color() const { return color_; }
    void set_color(Color color);

    /// Input, in stage coordinates. Each call is one event, and ends with `Clock::end_event`.
    void pointer_press(QPointF at);
    void pointer_move(QPointF at);
    void pointer_release(QPointF at);
    /// Each release, once it has gone through the nodes under the pointer, whether one of them took it or not: what
    /// a press began ends here, even when the pointer is let go over a panel that keeps its releases to itself.
    Signal<> released;
    /// Follows the second release of a double tap; goes to a node only if both taps landed on it.
    void pointer_double_click(QPointF at);
    /// The pointer is over nothing any more: the mouse left the window, or the finger was lifted.
    void pointer_leave();
    void pinch_by(double factor);

    bool gestures_enabled = false; ///< `pinch` is delivered only while on
    Signal<double> pinch;

    /// The topmost node that takes the pointer there, or the stage.
    Node& node_at(QPointF at);
    /// The node that the latest press landed on, while it lives.
    Node* last_pressed() const { return pressed_.get(); }

    /// `node` follows the pointer, its position kept within `limits`, until `stop_drag` or until it leaves the stage.
    void start_drag(Node& node, std::optional<QRectF> limits = {});
    void stop_drag();

    /// Asks the window to paint what has changed now, within the event: the notice of work that will keep the program
    /// busy for a while must be on the screen before that work begins.
    void show_now() { show_wanted.emit(); }
    Signal<> show_wanted;

    /// The whole picture, as the window shows it.
    QImage snapshot();
    /// What has changed since the last call.
    QRegion take_damage();
    /// Paints the background and all that touches `area`. The caller clips; the rectangles of its clip are painted in
    /// a few boxes, each by itself, so only what touches one of them is painted.
    void paint_area(QPainter& painter, const QRect& area);

    /// The user wants to close the window. A listener refuses by setting the flag to false.
    Signal<bool&> close_requested;
    /// Closes the window without asking.
    void quit() { quitting.emit(); }
    Signal<> quitting;
    /// The application has come back from the background.
    Signal<> activated;

    /// The fields that are on the stage.
    const std::vector<Text_Input*>& text_inputs() const { return text_inputs_; }

private:
    friend class Node;
    friend class Text_Input;

    struct Drag {
        Node* node;
        QPointF grip; ///< from the pointer to the node's position, in the parent's coordinates
        std::optional<QRectF> limits;
    };

    void add_damage(const Bounds& box);
    Node_Ref point_at(QPointF at);
    void follow_pointer();
    void hover(const Node_Ref& target);
    void bubble(Pointer_Signal Node_Events::*signal, const Node_Ref& target);
    void end_pointer_event();

    Handle<Stage> handle_{stage, this};
    QSize size_;
    Color color_ = 0;
    QRegion damage_;
    QPointF pointer_;
    Node_Ref pressed_, pressed_before_;
    bool pointer_down_ = false;
    std::vector<Node_Ref> hovered_; ///< the node under the pointer, then its ancestors
    std::optional<Drag> drag_;
    std::vector<Text_Input*> text_inputs_;
};
