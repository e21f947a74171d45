/*
 * Keeps a tree of nodes, finds the node under a point, and paints the tree with clips, tints,
 * blurs and glows. A setter marks its node changed and the way to the root stale; `settle` later
 * follows the stale lists down, brings `inner_` (in the node's coordinates) and `outer_` (in its
 * parent's) up to date and sends damage up to the stage. Hit testing and painting skip children
 * whose settled `outer_` lies elsewhere. Siblings are linked from bottom to top and `order_` rises
 * along them, so children found through the grid can be put back in painting order.
 */
#include "Platform/display/Node.h"

#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"

#include <QPainter>

#include <array>

namespace {

/// A node's extent only grows until one child in this many has changed; then it is measured anew. That keeps the cost
/// of a change the same however many siblings there are.
constexpr int children_per_change = 16;

/// From this many children on, a node keeps a grid of where they lie.
constexpr int many_children = 64;
/// How many children a cell of the grid holds on average, when they are spread evenly.
constexpr double children_a_cell = 16;

/// A subtree of at most this many boxes of ink is damaged box by box, when they cover much less than their hull.
constexpr std::size_t most_ink_pieces = 8;

bool same(QPointF a, QPointF b) { // QPointF's own comparison is fuzzy
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

Node_Ref::Node_Ref(Node& node) : node_(&node) {
    // Creates `events_` if the node had none until now, so that `life_` does not take a null
    // pointer.
    node.events();
    life_ = node.events_;
}

Node::Node() = default;

// Unlinking comes first, while the ink is still known for the parent's damage. The stage flag is
// cleared before the children go, as it reaches them through the list; with no listeners passed,
// no stage event is emitted. The children are detached, not deleted.
Node::~Node() {
    unlink();
    set_on_stage(false, nullptr);
    while (top_child_)
        top_child_->unlink();
}

Node_Events& Node::events() {
    if (!events_)
        events_ = std::make_shared<Node_Events>();
    return *events_;
}

// The tree

void Node::add_child(Node& child) {
    if (top_child_ != &child)
        insert(child, top_child_);
}

void Node::add_child_at_bottom(Node& child) {
    if (bottom_child_ != &child)
        insert(child, nullptr);
}

void Node::remove_from_parent() {
    if (!parent_)
        return;
    unlink();
    announce_stage();
}

void Node::remove_children() {
    // Reads `top_child_` anew each time, since a removal can emit events whose handlers change the
    // list.
    while (top_child_)
        top_child_->remove_from_parent();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> all;
    all.reserve(child_count_);
    for (Node* child = bottom_child_; child; child = child->siblings_.next)
        all.push_back(child);
    return all;
}

/// `below` is the top child, or none for the bottom.
void Node::insert(Node& child, Node* below) {
    // Must precede the references below: the child may already be in this list, as when it is
    // raised to the top, and unlinking changes the pointers they refer to.
    child.unlink();
    Node*& from_below = below ? below->siblings_.next : bottom_child_;
    Node*& from_above = from_below ? from_below->siblings_.previous : top_child_;
    child.siblings_ = {below, from_below};
    from_below = from_above = &child;
    const Node* const above = child.siblings_.next;
    // Children enter at either end, so one step past the neighbour keeps the orders distinct and
    // rising: beside 0 and 1, a new top gets 2 and a new bottom -1.
    child.order_ = below ? below->order_ + 1 : above ? above->order_ - 1 : 0;
    child.parent_ = this;
    ++child_count_;
    child.changed();
    // A node moved between two parents on the stage emits nothing here, because `unlink` leaves
    // its flag as it was.
    child.announce_stage();
}

// Damage and grid removal need the old ink and reach, so they come before `outer_` is reset; the
// stale list is left while `parent_` still leads to its head. The parent becomes stale, not
// changed: the lost ink is already damaged and the rest of its pixels stay.
void Node::unlink() {
    if (!parent_)
        return;
    for (const Bounds& box : ink_pieces())
        parent_->damage(box);
    sparse_ink_.reset();
    if (parent_->grid_)
        parent_->grid_->remove(this, reach(outer_));
    outer_ = {};
    leave_stale_list();
    const auto [below, above] = std::exchange(siblings_, {});
    (below ? below->siblings_.next : parent_->bottom_child_) = above;
    (above ? above->siblings_.previous : parent_->top_child_) = below;
    --parent_->child_count_;
    ++parent_->changes_since_measured_;
    std::exchange(parent_, nullptr)->mark_stale();
}

// A node and its descendants share one flag, so an unchanged one ends the walk at once. Nodes with
// events are collected, not told, as a handler could alter the list being walked.
void Node::set_on_stage(bool on, std::vector<Node_Ref>* listeners) {
    if (on_stage_ == on)
        return;
    on_stage_ = on;
    if (Stage::stage->drag_ && Stage::stage->drag_->node == this)
        Stage::stage->stop_drag();
    stage_changed();
    if (listeners && events_)
        listeners->emplace_back(*this);
    for (Node* child = bottom_child_; child; child = child->siblings_.next)
        child->set_on_stage(on, listeners);
}

// Emits once the whole subtree has its flag. An earlier handler may have destroyed a later node or
// changed its stage again, hence the test of both reference and flag.
void Node::announce_stage() {
    const bool on = parent_ && parent_->on_stage_;
    std::vector<Node_Ref> listeners;
    set_on_stage(on, &listeners);
    for (const Node_Ref& listener : listeners)
        if (Node* node = listener.get(); node && node->on_stage_ == on)
            (on ? node->events_->added_to_stage : node->events_->removed_from_stage).emit();
}

// Placement and effects

void Node::set_position(QPointF position) {
    if (same(std::exchange(position_, position), position))
        return;
    changed();
    position_changed();
}

void Node::set_rotation(double degrees) {
    degrees = std::isfinite(degrees) ? wrap_degrees(degrees) : 0;
    if (degrees == rotation())
        return;
    change_turn().rotation = degrees;
    changed();
}

void Node::set_scale(double x, double y) {
    if (same({scale_x(), scale_y()}, {x, y}))
        return;
    Turn& turn = change_turn();
    turn.scale_x = x, turn.scale_y = y;
    changed();
}

Node::Turn& Node::change_turn() {
    if (!turn_)
        turn_ = std::make_unique<Turn>();
    return *turn_;
}

void Node::set_alpha(double alpha) {
    if (std::exchange(alpha_, alpha) != alpha)
        changed();
}

void Node::set_visible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        changed();
}

void Node::set_tint(Tint tint) {
    if (tint != (effects_ ? effects_->tint : Tint{}))
        change_effects().tint = tint;
}

// Clearing a glow on a node without effects does nothing. Otherwise the node is marked changed
// even for an equal value, unlike in `set_tint`, which compares first.
void Node::set_glow(std::optional<Glow> glow) {
    if (glow || effects_)
        change_effects().glow = glow;
}

void Node::set_blur(double radius) {
    if (radius > 0 || effects_)
        change_effects().blur = std::max(0.0, radius);
}

void Node::set_clip(std::optional<QRectF> clip) {
    if (clip || effects_)
        change_effects().clip = clip;
}

Node::Rare_Effects& Node::change_effects() {
    if (!effects_)
        effects_ = std::make_unique<Rare_Effects>();
    changed();
    return *effects_;
}

// The radii add up because the halo is made from the picture already blurred: blur 3 and glow 5
// reach 8 beyond the drawing.
double Node::spread() const {
    return effects_ ? effects_->blur + (effects_->glow ? effects_->glow->radius : 0) : 0;
}

Bounds Node::clipped(const Bounds& box) const {
    return effects_ && effects_->clip ? box & Bounds(*effects_->clip) : box;
}

// Scales first, then turns, then moves: with scale 2, rotation 90 and position (10, 0), the point
// (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
QTransform Node::transform() const {
    QTransform placed(1, 0, 0, 1, x(), y());
    return turn_ ? placed.rotate(turn_->rotation).scale(turn_->scale_x, turn_->scale_y) : placed;
}

QPointF Node::to_stage(QPointF local) const {
    const QPointF in_parent = transform().map(local);
    return parent_ ? parent_->to_stage(in_parent) : in_parent;
}

// Undoes the transforms from the root down. For one that cannot be inverted, such as scale 0, Qt
// returns the identity, so that step leaves the point as it is.
QPointF Node::from_stage(QPointF stage_position) const {
    return transform().inverted().map(parent_ ? parent_->from_stage(stage_position) : stage_position);
}

QRectF Node::bounds() const {
    return exact_bounds().rect();
}

// Measured anew through the visible children, so it does not depend on `settle` having run. Clip,
// blur and glow are left out.
Bounds Node::exact_bounds() const {
    Bounds bounds = graphics.bounds();
    if (const QRectF content = content_bounds(); !content.isNull())
        bounds |= Bounds(content);
    for (const Node* child = bottom_child_; child; child = child->siblings_.next)
        if (child->visible_)
            bounds |= child->exact_bounds().mapped(child->transform());
    return bounds;
}

// Extents and damage. A change only marks the way to the root; `settle` does the work, once for all changes.

void Node::content_changed() {
    // As many changes as children makes the test in `settle` pass and so forces `measure`, through
    // which the node's own content enters `inner_`.
    changes_since_measured_ = child_count_;
    changed();
}

// `changed_` asks for the node's ink to be repainted; being stale merely asks for a visit by
// `settle`.
void Node::changed() {
    changed_ = true;
    mark_stale();
}

// Stops at a node that is already stale, since its way up was marked before; repeated changes in
// one subtree therefore cost little. The root has no parent and is not marked.
void Node::mark_stale() {
    for (Node* node = this; node->parent_ && !node->stale_; node = node->parent_) {
        node->stale_ = true;
        Node* const next = std::exchange(node->parent_->stale_child_, node);
        node->stale_siblings_ = {nullptr, next};
        if (next)
            next->stale_siblings_.previous = node;
    }
}

void Node::leave_stale_list() {
    if (!std::exchange(stale_, false))
        return;
    const auto [previous, next] = stale_siblings_;
    (previous ? previous->stale_siblings_.next : parent_->stale_child_) = next;
    if (next)
        next->stale_siblings_.previous = previous;
}

// Children settle first, as `inner_` is built from their `outer_`. `damage_covered` means that an
// ancestor damages all its ink, old and new, so nothing below it needs to report its own.
void Node::settle(bool damage_covered) {
    const bool repaint = std::exchange(changed_, false);
    const Bounds before = outer_.ink;
    const std::unique_ptr<std::vector<Bounds>> sparse_before = std::move(sparse_ink_);
    outer_ = {};
    // A hidden node keeps an empty `outer_`. Its stale children stay listed until `set_visible`
    // has it settled again.
    if (visible_) { // what is hidden waits, so that its text is not laid out for nothing
        while (Node* child = stale_child_) {
            child->leave_stale_list();
            const Bounds was = reach(child->outer_);
            child->settle(damage_covered || repaint);
            // A child that only changed its colours stays in its cells.
            if (const Bounds now = reach(child->outer_); grid_ && now != was) {
                grid_->remove(child, was);
                grid_->add(child, now);
            }
            inner_ |= child->outer_;
            ++changes_since_measured_;
        }
        // With 100 children, six changes give 96 and `inner_` merely grows; the seventh gives 112
        // and it is measured. Until then it may be too wide, which costs extra tests but loses no
        // child.
        if (changes_since_measured_ * children_per_change >= child_count_)
            measure();
        keep_grid();
        const QTransform to_parent = transform();
        // Touch does not depend on `painted()`, so a visible node that paints nothing can still be
        // hit.
        outer_.touch = clipped(inner_.touch).mapped(to_parent);
        if (painted()) {
            outer_.ink = clipped(inner_.ink.grown(spread())).mapped(to_parent);
            find_sparse_ink();
        }
    }
    if (!repaint || damage_covered)
        return;
    // The old place must be cleared and the new one drawn. Both sets of boxes are already in the
    // parent's coordinates.
    const std::span<const Bounds> was = sparse_before ? std::span<const Bounds>(*sparse_before) : std::span(&before, 1);
    for (const std::span<const Bounds> boxes : {was, ink_pieces()})
        for (const Bounds& box : boxes)
            parent_ ? parent_->damage(box) : Stage::stage->add_damage(box);
}

// The span points into this node, so it holds only until `sparse_ink_` or `outer_` changes.
std::span<const Bounds> Node::ink_pieces() const {
    return sparse_ink_ ? std::span<const Bounds>(*sparse_ink_) : std::span(&outer_.ink, 1);
}

// Each early return leaves `sparse_ink_` empty, so that `ink_pieces` gives the whole of
// `outer_.ink`. Nodes with effects stop at once, as the boxes gathered here are neither spread nor
// clipped.
void Node::find_sparse_ink() {
    if (effects_ || child_count_ >= int(most_ink_pieces))
        return;
    std::array<Bounds, most_ink_pieces> found;
    std::size_t count = 0;
    const auto add = [&](const Bounds& box) {
        if (box.empty())
            return true;
        if (count == found.size())
            return false;
        found[count++] = box;
        return true;
    };
    for (const Graphics::Item& item : graphics.items_)
        if (item.shows() && !add(item.reach))
            return;
    if (const QRectF content = content_bounds(); !content.isNull() && !add(Bounds(content)))
        return;
    for (const Node* child = bottom_child_; child; child = child->siblings_.next) {
        if (child->sparse_ink_) {
            for (const Bounds& box : *child->sparse_ink_)
                if (!add(box))
                    return;
        } else if (!add(child->outer_.ink)) {
            return;
        }
    }
    if (count < 2)
        return;
    const QTransform to_parent = transform();
    const auto area = [](const Bounds& box) { return double(box.right - box.left) * double(box.bottom - box.top); };
    // Overlaps count twice, which favours the hull. Two crossing lines of 200 by 2 cover 800; four
    // times that is 3200, less than the 40000 of their square, so they stay apart.
    double covered = 0;
    for (Bounds& box : std::span(found).first(count))
        covered += area(box = box.mapped(to_parent));
    // Two thin lines across a wide square are worth keeping apart; the parts of an ordinary element are not.
    if (4 * covered < area(outer_.ink))
        sparse_ink_ = std::make_unique<std::vector<Bounds>>(found.begin(), found.begin() + count);
}

void Node::measure() {
    changes_since_measured_ = 0;
    inner_ = graphics.extent();
    if (const QRectF content = content_bounds(); !content.isNull())
        inner_ |= {Bounds(content), Bounds(content)};
    for (const Node* child = bottom_child_; child; child = child->siblings_.next)
        inner_ |= child->outer_;
}

// Climbs one transform per level and ends at a node that is off the stage or not painted. With
// effects, a changed pixel shows as far as blur and glow carry it, so the box grows before the
// clip cuts it.
void Node::damage(Bounds local) const {
    if (!on_stage_ || !painted() || local.empty())
        return;
    if (effects_)
        local = clipped(local.grown(spread() + Bounds::fringe));
    const Bounds in_parent = local.mapped(transform());
    parent_ ? parent_->damage(in_parent) : Stage::stage->add_damage(in_parent);
}

void Node::keep_grid() {
    if (child_count_ < many_children) {
        grid_.reset();
        return;
    }
    if (grid_ && grid_->suits(child_count_))
        return;
    // Cells that hold a few children each where they are spread evenly over the area that they cover.
    const QRectF all = reach(inner_).rect();
    // For 64 children over 800 by 800, the root of 640000 * 16 / 64 gives cells 400 wide: four
    // cells of 16 children.
    grid_ = std::make_unique<Child_Grid>(std::sqrt(all.width() * all.height() * children_a_cell / child_count_),
                                         child_count_);
    for (Node* child = bottom_child_; child; child = child->siblings_.next)
        grid_->add(child, reach(child->outer_));
}

Bounds Node::reach(const Extent& extent) {
    Bounds box = extent.ink;
    box |= extent.touch;
    return box;
}

// Needs `grid_`. Stale children are added wherever they lie, because the grid has them at their
// last settled place or not at all. A child may thus come twice; sorting by `order_`, which
// differs between siblings, puts the two side by side for `unique`.
std::vector<Node*> Node::children_near(const Bounds& area) const {
    std::vector<Node*> near;
    grid_->find(area, near);
    for (Node* child = stale_child_; child; child = child->stale_siblings_.next)
        near.push_back(child);
    std::ranges::sort(near, {}, &Node::order_);
    near.erase(std::unique(near.begin(), near.end()), near.end()); // clang 14 cannot take the ranges form here
    return near;
}

// Hit testing

Node* Node::hit(QPointF local, double pixel) {
    if ((!mouse_enabled && !mouse_children) || (effects_ && effects_->clip && !effects_->clip->contains(local)))
        return nullptr;
    const Bounds near = Bounds(QRectF(local, local)).grown(pixel);
    const auto hit_child = [&](Node* child) -> Node* {
        if (!child->outer_.touch.touches(near))
            return nullptr;
        bool invertible = false;
        const QTransform to_child = child->transform().inverted(&invertible);
        // In a child scaled by 2 a screen pixel is half as long, so `pixel` goes from 1 to 0.5
        // along with the coordinates.
        return invertible ? child->hit(to_child.map(local), pixel * magnification(to_child)) : nullptr;
    };
    Node* found = nullptr;
    if (grid_) {
        const std::vector<Node*> near_children = children_near(near);
        for (auto child = near_children.rbegin(); child != near_children.rend() && !found; ++child)
            found = hit_child(*child);
    } else {
        for (Node* child = top_child_; child && !found; child = child->siblings_.previous)
            found = hit_child(child);
    }
    // With `mouse_children` off, a hit on a child counts as one on this node. With `mouse_enabled`
    // off, the node's own drawing lets the pointer through.
    if (found)
        return mouse_children ? found : this;
    return mouse_enabled && (content_contains(local) || graphics.contains(local, pixel)) ? this : nullptr;
}

// Painting

void Node::render(QPainter& painter, Pictures pictures) const {
    render(painter, Bounds(painter.viewport()).grown(Bounds::fringe).mapped(painter.worldTransform().inverted()),
           pictures);
}

// Paints in the node's own coordinates: its placement and alpha are left out, since its parent
// applies those in `paint_subtree`.
void Node::render(QPainter& painter, const Bounds& area, Pictures pictures) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pictures == Pictures::smoothed);
    paint(painter, {painter.worldTransform(), area, painter.opacity(), {}});
    painter.restore();
}

void Node::paint(QPainter& painter, View view) const {
    if (!effects_)
        return paint_subtree(painter, view);
    view.tint = view.tint * effects_->tint;
    painter.save();
    if (effects_->clip) {
        // The painter reads the clip rectangle in its current coordinates, so the transform has to
        // be set first.
        painter.setWorldTransform(view.transform);
        painter.setClipRect(*effects_->clip, Qt::IntersectClip);
    }
    spread() > 0 ? paint_filtered(painter, view) : paint_subtree(painter, view);
    painter.restore();
}

// Opacity multiplies down the tree: 0.5 inside 0.5 paints at 0.25. It applies to each piece
// separately, so overlapping children show through one another.
void Node::paint_subtree(QPainter& painter, const View& view) const {
    const bool has_content = !content_bounds().isNull();
    if (has_content || !graphics.empty()) {
        if (painter.worldTransform() != view.transform)
            painter.setWorldTransform(view.transform);
        painter.setOpacity(view.opacity);
        graphics.paint(painter, view.area, view.tint);
        if (has_content)
            paint_content(painter, view.tint);
    }
    const auto paint_child = [&](const Node* child) {
        // The `outer_` of a stale child may be out of date, so it is not used to skip the child.
        if (child->stale_ ? !child->painted() : !child->outer_.ink.touches(view.area))
            return;
        bool invertible = false;
        const QTransform placement = child->transform(), to_child = placement.inverted(&invertible);
        if (const Bounds area = view.area.mapped(to_child); invertible && !area.empty())
            child->paint(painter,
                         {placement * view.transform, area, view.opacity * std::min(child->alpha_, 1.0), view.tint});
    };
    if (grid_)
        std::ranges::for_each(children_near(view.area), paint_child);
    else
        for (const Node* child = bottom_child_; child; child = child->siblings_.next)
            paint_child(child);
}

/// Glow and blur work on pixels, so the subtree is first painted into a picture of its own.
void Node::paint_filtered(QPainter& painter, const View& view) const {
    // At density 2 and a view scaled by 1.5, `scale` is 3, and a blur of 4 becomes 12 pixels.
    const double density = painter.device()->devicePixelRatio();
    const QTransform to_pixels = view.transform * QTransform::fromScale(density, density);
    const double scale = magnification(to_pixels);
    // Ink up to `spread()` outside the area can still bleed into it, so the area is widened before
    // the intersection.
    const Bounds source = (exact_bounds().grown(spread()) & view.area.grown(spread()));
    const QRect frame = source.mapped(to_pixels).grown(Bounds::fringe).rect().toAlignedRect();
    QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
    // An empty frame gives a null image, as does a failed allocation.
    if (picture.isNull())
        return;
    picture.fill(Qt::transparent);
    QPainter inner(&picture);
    inner.setRenderHints(painter.renderHints());
    // Opacity is 1 here because the finished picture gets `view.opacity` once, so its overlapping
    // parts fade as one.
    paint_subtree(inner, {to_pixels * QTransform::fromTranslate(-frame.x(), -frame.y()), source, 1, view.tint});
    inner.end();

    picture = Effects::blurred(picture, effects_->blur * scale);
    // One unit is now one device pixel, matching the picture. The clip set in `paint` stays in
    // force and cuts the halo too.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.setOpacity(view.opacity);
    if (const auto& glow = effects_->glow)
        painter.drawImage(frame.topLeft(),
                          Effects::halo(picture, Effects::color(glow->color, view.tint), glow->radius * scale));
    painter.drawImage(frame.topLeft(), picture);
}
