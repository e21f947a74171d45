// The window. It shows the stage, turns mouse, touch and pen into the stage's input, and moves the clock with real
// time. The stage and the clock must outlive it.
#pragma once

#include "Platform/Clock.h"
#include "Platform/Text_Overlay.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QEventPoint;
class QTouchEvent;

class Main_Window : public QWidget {
public:
    Main_Window();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Tap {
        QPointF at;
        Milliseconds time;
    };

    /// Brings the clock up to date, lets `action` work on the stage, and shows the outcome.
    void deliver(const std::function<void()>& action);
    void refresh();
    void before_sleep();
    void state_changed(Qt::ApplicationState state);
    std::optional<Milliseconds> next_due() const;

    void press(QPointF at, bool second_tap);
    void release(QPointF at);
    bool takes(const QTouchEvent& event) const;
    void touch(const QTouchEvent& event);
    void follow_finger(const QEventPoint& finger);
    void lift_finger();

    Text_Overlay overlay_{*this};
    QElapsedTimer real_time_;
    Milliseconds caught_up_{0}; ///< the real time up to which the clock has been moved
    QTimer alarm_;
    std::optional<Milliseconds> alarm_due_; ///< by the clock
    Connection on_quitting_, on_show_wanted_;
    bool announced_ = false, quitting_ = false;
    bool away_ = false; ///< the application is in the background

    bool down_ = false, second_tap_ = false;
    std::optional<int> finger_; ///< the one that acts as the pointer
    QPointF finger_position_;
    std::optional<Tap> last_tap_;
    double finger_spread_ = 0; ///< between the two fingers of a pinch; 0 while there is none
};
