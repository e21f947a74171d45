#include "Platform/display/Stage.h"

#include "Platform/Clock.h"

#include <QPainter>

namespace {

/// Beyond this many rectangles, repainting their hull is cheaper than keeping them apart.
constexpr int most_damage_rects = 32;

/// The rectangles of `region` gathered into a few boxes that take in little besides: each box costs one walk of the
/// tree. A guide across the screen cuts the region into many bands, most of which lie close together.
std::vector<QRect> gathered(const QRegion& region) {
    struct Box {
        QRect rect;
        qint64 area; ///< of the region within
    };
    const auto area = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
    std::vector<Box> boxes;
    for (const QRect& rect : region)
        boxes.push_back({rect, area(rect)});
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                const QRect both = boxes[i].rect | boxes[j].rect;
                const qint64 inside = boxes[i].area + boxes[j].area;
                // What a walk of the tree costs, in pixels painted: a few thousand.
                if (area(both) > inside + inside / 4 + 4096)
                    continue;
                boxes[i] = {both, inside};
                boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                merged = true;
            }
    }
    std::vector<QRect> rects;
    for (const Box& box : boxes)
        rects.push_back(box.rect);
    return rects;
}

/// The node, then its ancestors.
std::vector<Node_Ref> lineage(const Node_Ref& start) {
    std::vector<Node_Ref> nodes;
    for (Node* node = start.get(); node; node = node->parent())
        nodes.emplace_back(*node);
    return nodes;
}

} // namespace

Stage::Stage() {
    on_stage_ = true;
}

Stage::~Stage() {
    set_on_stage(false, nullptr);
}

void Stage::resize(QSize size) {
    size_ = size;
    damage_ = QRect({0, 0}, size_);
    resized.emit();
}

void Stage::set_color(Color color) {
    color_ = color;
    damage_ = QRect({0, 0}, size_);
}

void Stage::pointer_press(QPointF at) {
    pressed_before_ = std::exchange(pressed_, point_at(at));
    pointer_down_ = true;
    bubble(&Node_Events::press, pressed_);
    end_pointer_event();
}

void Stage::pointer_move(QPointF at) {
    bubble(&Node_Events::move, point_at(at));
    Clock::clock->end_event();
}

void Stage::pointer_release(QPointF at) {
    const Node_Ref target = point_at(at);
    const bool clicked = std::exchange(pointer_down_, false) && target.get() == pressed_.get();
    bubble(&Node_Events::release, target);
    released.emit();
    if (clicked && target.get() && target.get()->on_stage())
        bubble(&Node_Events::click, target);
    end_pointer_event();
}

void Stage::pointer_double_click(QPointF at) {
    pointer_ = at;
    const Node* const target = pressed_.get();
    if (target && target == pressed_before_.get() && target->on_stage())
        bubble(&Node_Events::double_click, pressed_);
    end_pointer_event();
}

void Stage::pointer_leave() {
    hover({});
    Clock::clock->end_event();
}

void Stage::pinch_by(double factor) {
    if (gestures_enabled && factor > 0 && std::isfinite(factor))
        pinch.emit(factor);
    Clock::clock->end_event();
}

Node& Stage::node_at(QPointF at) {
    settle(false);
    Node* const found = hit(from_stage(at), 1);
    return found ? *found : *this;
}

/// Brings the pointer there, and answers what it is then over.
Node_Ref Stage::point_at(QPointF at) {
    pointer_ = at;
    follow_pointer();
    const Node_Ref target = node_at(at);
    hover(target);
    return target.get() ? target : node_at(at);
}

/// A press or a release often changes what lies under the pointer.
void Stage::end_pointer_event() {
    hover(node_at(pointer_));
    Clock::clock->end_event();
}

void Stage::hover(const Node_Ref& target) {
    const std::vector<Node_Ref> after = lineage(target), before = std::exchange(hovered_, after);
    const auto notify = [this](Pointer_Signal Node_Events::*signal, const auto& nodes, const auto& except) {
        for (const Node_Ref& ref : nodes)
            if (Node* node = ref.get(); node && std::ranges::count(except, node, &Node_Ref::get) == 0) {
                Pointer_Event event{pointer_, node};
                (node->events().*signal).emit(event);
            }
    };
    notify(&Node_Events::leave, before, after);
    notify(&Node_Events::enter, after, before);
}

/// The way up is fixed beforehand, whatever the listeners do to the tree. Should they destroy the target, its nearest
/// living ancestor stands in for it.
void Stage::bubble(Pointer_Signal Node_Events::*signal, const Node_Ref& target) {
    const std::vector<Node_Ref> way = lineage(target);
    Pointer_Event event{pointer_};
    const auto go_on = [&] {
        const auto living = std::ranges::find_if(way, &Node_Ref::get);
        event.target = living == way.end() ? this : living->get();
        return !event.consumed;
    };
    for (const Node_Ref& ref : way)
        if (Node* node = ref.get(); node && event.bubbles)
            (node->events().*signal).emit_while(go_on, event);
}

void Stage::start_drag(Node& node, std::optional<QRectF> limits) {
    if (node.parent() && node.on_stage())
        drag_ = {&node, node.position() - node.parent()->from_stage(pointer_), limits};
}

void Stage::stop_drag() {
    drag_.reset();
}

void Stage::follow_pointer() {
    if (!drag_)
        return;
    QPointF to = drag_->node->parent()->from_stage(pointer_) + drag_->grip;
    if (drag_->limits) {
        const QRectF limits = drag_->limits->normalized();
        to = {std::clamp(to.x(), limits.left(), limits.right()), std::clamp(to.y(), limits.top(), limits.bottom())};
    }
    drag_->node->set_position(to);
}

void Stage::add_damage(const Bounds& box) {
    const QRect rect = (box.grown(Bounds::fringe) & Bounds(QRectF({0, 0}, size_))).rect().toAlignedRect();
    damage_ += rect;
    if (damage_.rectCount() > most_damage_rects)
        damage_ = damage_.boundingRect();
}

QRegion Stage::take_damage() {
    settle(false);
    return std::exchange(damage_, {});
}

void Stage::paint_area(QPainter& painter, const QRect& area) {
    settle(false);
    // Each part of the clip by itself: the guides of a drag are long and thin, and their hull with the dragged
    // corner would take in most of the screen. A part is painted whole, with all that touches it, so its pixels
    // outside the clip come out as they were; and a rectangle clips much faster than a region.
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() & area : QRegion(area);
    for (const QRect& part : gathered(clip)) {
        painter.save();
        painter.setClipRect(part, Qt::ReplaceClip);
        painter.fillRect(part, Effects::color(color_));
        render(painter, Bounds(part).grown(Bounds::fringe));
        painter.restore();
    }
}

QImage Stage::snapshot() {
    QImage picture(size_, QImage::Format_RGB32);
    if (!picture.isNull()) {
        QPainter painter(&picture);
        paint_area(painter, picture.rect());
    }
    return picture;
}
