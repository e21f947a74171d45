/*
 * Turns the events of a Qt window into calls on the stage, and ties the clock to real time. Input
 * passes through deliver(), which moves the clock on, runs the action and lets refresh() ask for
 * repainting and set the alarm for the next timer. before_sleep() refreshes too, for changes made
 * outside deliver(). Mouse and finger share press() and release(), and while finger_ is set, mouse
 * presses, moves and releases are ignored.
 */
#include "Platform/Main_Window.h"

#include "Platform/display/Stage.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTouchEvent>

namespace {

constexpr double zoom_per_notch = 1.1;
constexpr double double_tap_reach = 30; // pixels; a finger is less exact than a mouse

} // namespace

Main_Window::Main_Window() {
    setWindowTitle("Velbrim");
    resize(1024, 768);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);

    real_time_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    // The action is empty because deliver() itself advances the clock, which fires whatever is
    // due.
    connect(&alarm_, &QTimer::timeout, this, [this] { deliver([] {}); });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Main_Window::before_sleep);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Main_Window::state_changed);
    on_quitting_ = Stage::stage->quitting.connect([this] {
        // Set before close(), so that closeEvent() does not ask whether closing is allowed.
        quitting_ = true;
        close();
    });
    on_show_wanted_ = Stage::stage->show_wanted.connect([this] {
        overlay_.follow_stage();
        // Unlike the update() in refresh(), repaint() paints before it returns.
        repaint(Stage::stage->take_damage());
    });
}

void Main_Window::deliver(const std::function<void()>& action) {
    const Milliseconds now{real_time_.elapsed()};
    // Timers that fell due before this event fire before its action. If the clock was last moved
    // at 900 ms of real time and it is now 1000, it advances by 100.
    Clock::clock->advance(now - std::exchange(caught_up_, now));
    action();
    refresh();
}

void Main_Window::refresh() {
    overlay_.follow_stage();
    update(Stage::stage->take_damage());
    const auto due = next_due();
    // An alarm already running for the same moment is left alone, as this runs before every sleep
    // of the event loop.
    if (std::exchange(alarm_due_, due) == due && alarm_.isActive())
        return;
    // The due time is in clock time, and clock now() matches real time caught_up_. With the clock
    // at 500, a timer due at 600, caught_up_ at 2000 and 2030 elapsed, the alarm is set to 70 ms.
    // An overdue timer gives 0.
    if (due)
        alarm_.start(std::max(*due - Clock::clock->now() + caught_up_ - Milliseconds(real_time_.elapsed()), 0ms));
    else
        alarm_.stop();
}

/// Replies from the network and from devices change the stage without passing through this window.
void Main_Window::before_sleep() {
    // A timer started by one of them counts from now, not from when the clock was last moved.
    if (const auto due = next_due(); due && (!alarm_due_ || *due < *alarm_due_))
        caught_up_ = Milliseconds(real_time_.elapsed());
    refresh();
}

// A point in clock time rather than a wait, so that results from different moments can be
// compared. A deferred call counts as due now.
std::optional<Milliseconds> Main_Window::next_due() const {
    const auto wait = Clock::clock->time_to_next();
    return wait ? std::optional(Clock::clock->now() + *wait) : std::nullopt;
}

/// Only a return from the background counts: on a desktop, a change of focus between windows is no activation.
void Main_Window::state_changed(Qt::ApplicationState state) {
    const bool was_away = std::exchange(away_, state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended);
    if (was_away && state == Qt::ApplicationActive)
        deliver([] {
            Stage::stage->activated.emit();
            Clock::clock->end_event();
        });
}

void Main_Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The stage paints each rectangle of the clip by itself, with what touches it.
    painter.setClipRegion(event->region());
    Stage::stage->paint_area(painter, event->region().boundingRect());
}

/// Start-up waits for the second notice, so both come at once.
void Main_Window::showEvent(QShowEvent*) {
    if (std::exchange(announced_, true))
        return;
    deliver([this] {
        Stage::stage->resize(size());
        Stage::stage->resize(size());
        Clock::clock->end_event();
    });
}

void Main_Window::resizeEvent(QResizeEvent*) {
    // Sizes that come before the first showing are dropped, since showEvent() passes on the size
    // of that moment.
    if (announced_ && size() != Stage::stage->size())
        deliver([this] { Stage::stage->resize(size()); });
}

void Main_Window::closeEvent(QCloseEvent* event) {
    bool allowed = true;
    if (!quitting_)
        deliver([&] {
            Stage::stage->close_requested.emit(allowed);
            Clock::clock->end_event();
        });
    // Listeners clear `allowed` to keep the window open. quitting_ is read again because it may
    // have been set while they were being asked, and it then overrules them.
    event->setAccepted(allowed || quitting_);
}

void Main_Window::press(QPointF at, bool second_tap) {
    down_ = true;
    // Kept until the release, so the stage gets press, release and then the double click.
    second_tap_ = second_tap;
    Stage::stage->pointer_press(at);
}

void Main_Window::release(QPointF at) {
    // A release without a press before it is ignored, such as one whose gesture has already been
    // ended.
    if (!std::exchange(down_, false))
        return;
    Stage::stage->pointer_release(at);
    if (second_tap_)
        Stage::stage->pointer_double_click(at);
}

// Qt turns the pen into the mouse, and passes its double-click event, which replaces the second press, on to here.
void Main_Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !finger_)
        deliver([&] { press(event->position(), event->type() == QEvent::MouseButtonDblClick); });
}

void Main_Window::mouseMoveEvent(QMouseEvent* event) {
    if (!finger_)
        deliver([&] { Stage::stage->pointer_move(event->position()); });
}

void Main_Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !finger_)
        deliver([&] { release(event->position()); });
}

void Main_Window::leaveEvent(QEvent*) {
    // With the button held, Qt goes on sending moves from outside the window, so the drag
    // continues.
    if (!down_)
        deliver([] { Stage::stage->pointer_leave(); });
}

void Main_Window::wheelEvent(QWheelEvent* event) {
    // Fine wheels send parts of a notch: a delta of 60 is half a notch and zooms by the square
    // root of 1.1, about 1.049. Turning back gives a negative power, which shrinks.
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    if (notches != 0)
        deliver([&] { Stage::stage->pinch_by(std::pow(zoom_per_notch, notches)); });
}

bool Main_Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::NativeGesture:
        // The gesture's value is the change in scale, so 0.05 zooms by 1.05.
        if (const auto& gesture = static_cast<QNativeGestureEvent&>(*event);
            gesture.gestureType() == Qt::ZoomNativeGesture)
            deliver([&] { Stage::stage->pinch_by(1 + gesture.value()); });
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->setAccepted(takes(static_cast<QTouchEvent&>(*event)));
        if (event->isAccepted())
            deliver([&] { touch(static_cast<QTouchEvent&>(*event)); });
        return event->isAccepted();
    case QEvent::TouchCancel:
        deliver([this] { lift_finger(); });
        return true;
    default:
        return QWidget::event(event);
    }
}

/// A touch that is refused comes back as the mouse, which is what the editors and a touchpad need.
bool Main_Window::takes(const QTouchEvent& event) const {
    // Only the beginning of a touch is decided on; what follows belongs to a touch already
    // accepted.
    if (event.type() != QEvent::TouchBegin)
        return true;
    // A touch on a child widget is refused, so that the widget gets it as the mouse.
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen && !event.points().empty() &&
           !childAt(event.points().front().position().toPoint());
}

void Main_Window::touch(const QTouchEvent& event) {
    const auto& points = event.points();
    // Not while a mouse button is down, or the finger would take over the drag under way.
    if (event.type() == QEvent::TouchBegin && !down_)
        finger_ = points.front().id();
    for (const QEventPoint& point : points)
        if (point.id() == finger_)
            follow_finger(point);

    const bool pinching = Stage::stage->gestures_enabled && points.size() == 2 && !event.isEndEvent();
    const double spread = pinching ? QLineF(points[0].position(), points[1].position()).length() : 0;
    // The second finger ends the first one's press. finger_ is then empty, so a finger left over
    // after the pinch moves nothing until a new touch begins.
    if (pinching)
        lift_finger();
    // The first event of a pinch only stores the spread, as there is none before it. From 100 to
    // 120 pixels then zooms by 1.2, and any event that is no pinch sets the spread back to 0.
    if (const double before = std::exchange(finger_spread_, spread); before > 0 && spread > 0 && !event.isBeginEvent())
        Stage::stage->pinch_by(spread / before);
}

void Main_Window::follow_finger(const QEventPoint& finger) {
    const QPointF at = finger_position_ = finger.position();
    if (finger.state() == QEventPoint::Pressed) {
        const Milliseconds now = Clock::clock->now(), limit{QGuiApplication::styleHints()->mouseDoubleClickInterval()};
        const bool second =
            last_tap_ && now - last_tap_->time <= limit && QLineF(last_tap_->at, at).length() <= double_tap_reach;
        // A second tap is forgotten at once, so a third quick one counts as a first again: three
        // taps make one double click.
        last_tap_ = second ? std::nullopt : std::optional(Tap{at, now});
        press(at, second);
    } else if (finger.state() == QEventPoint::Updated) {
        Stage::stage->pointer_move(at);
    } else if (finger.state() == QEventPoint::Released) {
        // Cleared first, so the finger no longer counts as down while the stage handles the
        // release. The leave follows because a lifted finger does not hover as a mouse does.
        finger_.reset();
        release(at);
        Stage::stage->pointer_leave();
    }
}

/// Ends the finger's gesture early; it then counts as no part of a double tap.
void Main_Window::lift_finger() {
    if (!std::exchange(finger_, std::nullopt))
        return;
    last_tap_.reset();
    // Must come before release(), which would otherwise send a double click.
    second_tap_ = false;
    release(finger_position_);
    Stage::stage->pointer_leave();
}
