// How a hit shape answers the pointer. Positions are in drawing units.
#pragma once

#include "Data/Element.h"

class Hit_Area : public Hit_Shape::Behaviour {
public:
    virtual Element& element() const = 0;

    /// Whether a press may begin a drag. Where it may not, it goes to `on_locked_press` and then on to the stage.
    virtual bool can_drag() const { return !element().is_locked; }
    /// Toggles the selection.
    virtual void on_locked_press();
    /// Opens the property panel.
    virtual void on_double_click(Pointer_Event& event);
    /// Hears every press on the shape, in any mode and locked or not, before anything else does.
    virtual void on_touch() {}

    /// A drag. The element is selected before it begins.
    virtual void m_begin(QPointF at) = 0;
    virtual void m_move(QPointF at) = 0;
    virtual void m_end() = 0;

    /// How paths and symbols show their hit shape while they are dragged.
    static constexpr double DRAG_ALPHA = 0.25;

protected:
    void show_travel(QPointF travel) const;
    /// Unless the joystick keeps them.
    void hide_guide() const;
};
