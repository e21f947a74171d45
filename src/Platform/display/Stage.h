// The root of the display tree. It turns the window's input into pointer events and knows what needs repainting.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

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
    /// Follows the second release of a double tap; goes to a node only if both taps landed on it.
    void pointer_double_click(QPointF at);
    void pinch_by(double factor);

    bool gestures_enabled = false; ///< `pinch` is delivered only while on
    Signal<double> pinch;

    /// The topmost node that takes the pointer there, or the stage.
    Node& node_at(QPointF at);

    /// `node` follows the pointer, its position kept within `limits`, until `stop_drag` or until it leaves the stage.
    void start_drag(Node& node, std::optional<QRectF> limits = {});
    void stop_drag();

    /// The whole picture, as the window shows it.
    QImage snapshot();

private:
    Handle<Stage> handle_{stage, this};
    QSize size_;
    Color color_ = 0;
};
