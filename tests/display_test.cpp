// The display tree on a bare stage: what is painted, what is hit, and who hears of it.
#include "Platform/Clock.h"
#include "Platform/display/Bitmap.h"
#include "Platform/display/Path_Cut.h"
#include "Platform/display/Round_Ink.h"
#include "Platform/display/Stage.h"
#include "Platform/display/Text_Node.h"

#include <QPainter>
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A rectangle that hangs itself under its parent when built. The parent does not own it: tests
// keep tiles as locals or in containers, and one that is destroyed must leave the tree by itself.
struct Tile : Node {
    Tile(Node& parent, QRectF box, Color color = 0xFFFFFF) {
        graphics.fill(Shapes::rect(box), {color});
        parent.add_child(*this);
    }
};

// Fixture with a stage of 200 by 200 and a log of what listeners heard. Nodes declared inside a
// test are destroyed before the stage, which is a member of the fixture.
class Display : public testing::Test {
protected:
    Display() { stage.resize({200, 200}); }

    Color pixel(int x, int y) { return stage.snapshot().pixel(x, y) & 0xFFFFFF; }
    void tap(QPointF at) { stage.pointer_press(at), stage.pointer_release(at); }
    void record(Pointer_Signal& signal, const std::string& name) {
        signal.listen([this, name](Pointer_Event&) { log.push_back(name); });
    }
    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the one before.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    Clock clock;
    Stage stage;
    std::vector<std::string> log;
};

// Compares byte by byte, so the result is the worst gap in any single colour channel. Both
// pictures must have the same size and format, as the loop runs to the length of the first.
int largest_difference(const QImage& a, const QImage& b) {
    if (a == b)
        return 0;
    int largest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
    return largest;
}

} // namespace

TEST_F(Display, PaintsInOrderWithInheritedOpacityTintAndClip) {
    Tile red(stage, {0, 0, 50, 50}, 0xFF0000);
    Node group;
    stage.add_child(group);
    Tile white(group, {0, 0, 50, 50});
    EXPECT_EQ(pixel(10, 10), 0xFFFFFF);
    group.set_tint({0, 1, 0});
    group.set_alpha(0.5);
    EXPECT_NEAR(qGreen(pixel(10, 10)), 128, 1);
    EXPECT_NEAR(qRed(pixel(10, 10)), 128, 1);
    // The clip is in the group's coordinates and counts for the pointer too: at (30, 10) both the
    // paint and the hit fall through to the red tile.
    group.set_clip(QRectF(0, 0, 20, 20));
    EXPECT_EQ(pixel(30, 10), 0xFF0000);
    EXPECT_EQ(&stage.node_at({30, 10}), &red);
    // Adding a node that is already a child moves it to the new place rather than listing it
    // twice.
    stage.add_child_at_bottom(group);
    EXPECT_EQ(pixel(10, 10), 0xFF0000);
    EXPECT_THAT(stage.children(), ElementsAre(&group, &red));
}

TEST_F(Display, HairlinesStayOnePixelAndDashesStartClear) {
    Node lines;
    stage.add_child(lines);
    lines.set_scale(4);
    lines.graphics.stroke(Shapes::line({0, 5}, {50, 5}), {.color = 0xFFFFFF});
    // The period of 10 is 40 pixels here, its first half clear: x = 10 falls in a gap, 30 on the
    // dash from 20 to 40, and 50 in the next gap.
    lines.graphics.stroke(Shapes::line({0, 20}, {50, 20}), {.width = 2, .color = 0xFFFFFF, .dash_period = 10});
    EXPECT_THAT((std::array{pixel(50, 19), pixel(50, 20), pixel(50, 21)}), ElementsAre(0, 0xFFFFFF, 0));
    EXPECT_THAT((std::array{pixel(10, 80), pixel(30, 80), pixel(50, 80)}), ElementsAre(0, 0xFFFFFF, 0));
}

TEST_F(Display, GlowSurroundsAndBlurSoftens) {
    Tile tile(stage, {50, 50, 50, 50});
    tile.set_glow(Glow{0x00FF00});
    EXPECT_EQ(pixel(51, 75), 0xFFFFFF);
    EXPECT_GT(qGreen(pixel(48, 75)), 100);
    EXPECT_EQ(qRed(pixel(48, 75)), 0);
    tile.set_glow({});
    tile.set_blur(4);
    EXPECT_NEAR(qRed(pixel(50, 75)), 140, 30);
    EXPECT_EQ(pixel(44, 75), 0);
}

// Random changes are made to a tree of 60 text nodes, and a picture mended only where the stage
// reports damage must keep matching a full snapshot. Missing damage shows up as a stale patch, and
// the fixed seed lets a failure be repeated.
TEST_F(Display, RepaintingTheDamageEqualsRepaintingEverything) {
    std::mt19937 random(1);
    const auto any = [&](int below) { return static_cast<int>(random() % below); };
    const auto point = [&] { return QPointF(any(800), any(800)) / 10; };
    std::deque<Text_Node> nodes(60);
    int i = 0;
    // Each change works on nodes[i]. A node is only ever put under the stage or under a node of
    // lower index, so no node can become its own ancestor.
    const std::function<void(Text_Node&)> changes[] = {
        [&](auto& node) { stage.add_child_at_bottom(node); },
        [&](auto& node) { (i < 3 ? static_cast<Node&>(stage) : nodes[0]).add_child(node); }, // a crowded layer
        [&](auto& node) { (i == 0 ? static_cast<Node&>(stage) : nodes[any(i)]).add_child(node); },
        [&](auto& node) { node.remove_from_parent(); },
        [&](auto& node) { node.set_position(point()); },
        [&](auto& node) { node.set_rotation(any(90) - 45); },
        [&](auto& node) { node.set_scale(0.5 + any(3) * 0.5); },
        [&](auto& node) { node.set_alpha(any(5) / 4.0); },
        [&](auto& node) { node.set_visible(any(5) > 0); },
        [&](auto& node) { node.set_text(QString::number(any(1000))), node.set_color(random()); },
        [&](auto& node) { node.set_clip(any(4) ? std::nullopt : std::optional(QRectF(0, 0, 40, 40))); },
        [&](auto& node) { node.set_glow(any(8) ? std::nullopt : std::optional(Glow{0x00FF00})); },
        [&](auto& node) { node.graphics.clear(); },
        [&](auto& node) { node.graphics.fill(Shapes::circle(point(), 9), {Color(random())}); },
        [&](auto& node) {
            node.graphics.stroke(Shapes::polyline({point(), point(), point()}),
                                 {.width = any(3) * 3.0, .color = 0xFFFFFF, .joints = Joints::miter});
        },
    };
    QImage window = stage.snapshot();
    for (int frame = 0; frame < 300; ++frame) {
        // One to six changes a frame. i is set while the argument is evaluated, before the change
        // runs and reads it.
        for (int n = any(6); n >= 0; --n)
            changes[any(std::size(changes))](nodes[i = any(nodes.size())]);
        // As the window does: the whole damage at once, as a clip.
        QPainter painter(&window);
        const QRegion damage = stage.take_damage();
        painter.setClipRegion(damage);
        stage.paint_area(painter, damage.boundingRect());
        ASSERT_LE(largest_difference(window, stage.snapshot()), 8) << "frame " << frame;
    }
}

TEST_F(Display, ACrowdedLayerPaintsAndHitsItsChildrenInOrder) {
    // Enough children for a layer to keep a grid of where they lie, one of them over all the others.
    std::mt19937 random(2);
    const auto any = [&](int below) { return static_cast<int>(random() % below); };
    Node layer;
    stage.add_child(layer);
    // A deque leaves its elements where they are as it grows, which order and colors need since
    // they hold pointers to the tiles.
    std::deque<Tile> tiles;
    std::vector<Tile*> order; // bottom to top, as the test expects them
    std::map<const Tile*, Color> colors;
    // 400 tiles of 1 to 12 units a side, except number 200 with 160 a side. The colours from 0x30
    // to 0x1BF are all different and never 0, which stands for the bare stage.
    for (int i = 0; i < 400; ++i) {
        const QRectF box = i == 200 ? QRectF(20, 20, 160, 160) : QRectF(any(190), any(190), 1 + any(12), 1 + any(12));
        order.push_back(&tiles.emplace_back(layer, box, Color(0x30 + i)));
        colors[order.back()] = Color(0x30 + i);
    }
    // The test's own answer, found by walking the tiles from the top down with no grid; painting
    // and hits are held against it.
    const auto on_top = [&](QPointF at) -> Tile* {
        for (auto tile = order.rbegin(); tile != order.rend(); ++tile)
            if ((*tile)->visible() && (*tile)->bounds().translated((*tile)->position()).contains(at))
                return *tile;
        return nullptr;
    };
    for (int round = 0; round < 6; ++round) {
        for (int n = 0; n < 40; ++n) {
            Tile* tile = order[any(order.size())];
            std::erase(order, tile);
            switch (any(4)) {
            case 0:
                layer.add_child(*tile), order.push_back(tile);
                break;
            case 1:
                layer.add_child_at_bottom(*tile), order.insert(order.begin(), tile);
                break;
            case 2:
                tile->set_position({any(40) - 20.0, any(40) - 20.0}), layer.add_child(*tile), order.push_back(tile);
                break;
            case 3:
                tile->set_visible(!tile->visible()), layer.add_child(*tile), order.push_back(tile);
                break;
            }
            if (any(10) == 0)
                tile->remove_from_parent(), std::erase(order, tile);
        }
        const QImage picture = stage.snapshot();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                // Pixels are judged at their centres. Boxes and shifts are whole numbers, so no
                // centre lies on an edge, where it would be unclear which tile counts.
                const Tile* tile = on_top({x + 0.5, y + 0.5});
                ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFF, tile ? colors[tile] : 0) << x << ", " << y;
            }
        // Away from the edges of those above, a tile takes the pointer.
        int hits = 0;
        for (Tile* tile : order) {
            const QPointF centre = tile->bounds().translated(tile->position()).center();
            bool clear = true;
            // A tile is asked about only where it is on top at all 49 points within 3 units of its
            // centre, which leaves out tiles that are small or partly covered there.
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    clear = clear && on_top(centre + QPointF(dx, dy)) == tile;
            if (clear) {
                ++hits;
                EXPECT_EQ(&stage.node_at(centre), tile);
            }
        }
        // Without enough such tiles the loop above would pass having checked next to nothing.
        EXPECT_GT(hits, 10);
    }
}

TEST_F(Display, OnlyWhatShowsAndChangesIsDamaged) {
    Tile still(stage, {0, 0, 200, 200}), moved(stage, {0, 0, 10, 10}), clear(moved, {0, 0, 200, 200});
    clear.set_alpha(0);
    stage.take_damage();
    // Setting the position it already has, and moving a child that is fully transparent, must both
    // leave no damage.
    still.set_position({0, 0});
    clear.set_position({5, 5});
    EXPECT_TRUE(stage.take_damage().isEmpty());
    moved.set_position({100, 100});
    const QRegion damage = stage.take_damage();
    // Both the old and the new place of the tile are damaged. Its transparent child spans 200
    // units and would reach (50, 50) and (150, 150) if it counted.
    EXPECT_TRUE(damage.contains(QPoint(5, 5)) && damage.contains(QPoint(105, 105)));
    EXPECT_FALSE(damage.contains(QPoint(50, 50)) || damage.contains(QPoint(150, 150)));
}

TEST_F(Display, AMovingCrossDamagesTheStripsUnderItsLinesAlone) {
    Node point, guide;
    // The arms reach far past the stage, so the cross's bounding box covers all of it; damaging
    // that box would repaint everything on each move.
    guide.graphics.stroke_cross({}, 1000, {.width = 2, .color = 0xFFFFFF});
    point.add_child(guide);
    point.graphics.fill(Shapes::circle({}, 3), {0xFFFFFF});
    point.set_position({50, 50});
    stage.add_child(point);
    stage.take_damage();
    point.set_position({60, 70});
    const QRegion damage = stage.take_damage();
    // The first two points lie on the lines through the old centre (50, 50), the last two on those
    // through the new one (60, 70).
    for (const QPoint on_a_line : {QPoint(50, 190), QPoint(190, 50), QPoint(60, 5), QPoint(5, 70)})
        EXPECT_TRUE(damage.contains(on_a_line)) << on_a_line.x() << ", " << on_a_line.y();
    EXPECT_FALSE(damage.contains(QPoint(150, 150)) || damage.contains(QPoint(20, 20)));
    guide.remove_from_parent();
    EXPECT_FALSE(stage.take_damage().contains(QPoint(150, 150)));
}

TEST_F(Display, WildGeometryHarmsNothingElse) {
    Tile sound(stage, {0, 0, 10, 10}), wild(stage, {});
    // The strokes pile up in wild from round to round, starting with NaN, while lost is destroyed
    // at the end of each. The sound tile must be painted and hit as before every time.
    for (const double value : {std::nan(""), HUGE_VAL, 1e300, 1e8}) {
        wild.graphics.stroke(Shapes::line({-value, 100}, {value, 101}), {.width = 3, .dash_period = 8});
        wild.graphics.stroke(Shapes::circle({100, 100 + value}, value), {.width = 2});
        wild.graphics.stroke(Shapes::circle({100, 100 + value}, value), {});
        Tile lost(stage, {50, 50, 10, 10});
        lost.set_position({value, 0});
        lost.set_scale(value);
        EXPECT_EQ(pixel(5, 5), 0xFFFFFF) << value;
        EXPECT_EQ(&stage.node_at({5, 5}), &sound) << value;
    }
}

TEST_F(Display, HitsGoByShapeEvenWhenTransparent) {
    Node node;
    stage.add_child(node);
    // The ring runs from 15 to 25 units, which is 30 to 50 pixels at a scale of 2. So 28 pixels
    // from the centre miss, 32 and 48 hit, and 52 miss.
    node.graphics.stroke(Shapes::circle({0, 0}, 20), {.width = 10, .alpha = 0});
    node.set_position({100, 100});
    node.set_scale(2);
    node.set_alpha(0);
    for (const auto& [x, hit] : {std::pair{100, false}, {128, false}, {132, true}, {148, true}, {152, false}})
        EXPECT_EQ(&stage.node_at(QPointF(x, 100)) == &node, hit) << x;
    EXPECT_EQ(node.bounds(), QRectF(-25, -25, 50, 50));
    node.set_visible(false);
    EXPECT_EQ(&stage.node_at({140, 100}), &stage);
}

namespace {

/// Sixty short subpaths strewn over the stage, a quarter of them closed, with sharp corners that reach far beyond
/// their points under a mitre.
QPainterPath strewn_parts(std::mt19937& random) {
    std::uniform_real_distribution<double> coordinate(10, 190);
    const auto any = [&] { return QPointF(coordinate(random), coordinate(random)); };
    QPainterPath path;
    for (int part = 0; part < 60; ++part) {
        path.moveTo(any());
        path.lineTo(any());
        part % 3 ? path.lineTo(any()) : path.cubicTo(any(), any(), any());
        if (part % 4 == 0)
            path.closeSubpath();
    }
    return path;
}

/// One subpath of `elements` wandering over the stage in short steps, as a freehand line does, turning sharply at
/// random, with curves, repeated points and now and then a long stride among its lines.
QPainterPath wander(std::mt19937& random, int elements) {
    std::uniform_real_distribution<double> step(-6, 6);
    QPointF at(100, 100);
    const auto next = [&](double stride = 1) {
        QPointF by = stride * QPointF(step(random), step(random));
        if (!QRectF(5, 5, 190, 190).contains(at + by))
            by = -by;
        return at += by;
    };
    QPainterPath path(at);
    while (path.elementCount() < elements) {
        // Of ten kinds, one is a cubic, one a quadratic curve, one a line to the point in at, two
        // are lines of up to 48 units along each axis, and five are short lines.
        const int kind = std::uniform_int_distribution(0, 9)(random);
        if (kind == 0)
            path.cubicTo(next(), next(), next());
        else if (kind == 1)
            path.quadTo(next(), next());
        else if (kind == 2)
            path.lineTo(at);
        else
            path.lineTo(next(kind < 5 ? 8 : 1));
    }
    return path;
}

/// A closed line that lingers in tiny steps where it begins, goes round the stage in short wavering steps, and comes
/// back straight to meet its start at a sharp corner.
QPainterPath loop(std::mt19937& random) {
    std::uniform_real_distribution<double> waver(-0.5, 0.5);
    const QPointF start(20, 20);
    QPainterPath path(start);
    for (int i = 1; i <= 150; ++i)
        path.lineTo(start + QPointF(i * 0.05, waver(random)));
    for (const QPointF towards : {QPointF(180, 60), QPointF(170, 170), QPointF(60, 180)}) {
        const QPointF from = path.currentPosition();
        for (int i = 1; i <= 60; ++i) {
            const QPointF on = from + (towards - from) * (i / 60.0) + QPointF(waver(random), waver(random));
            i % 8 ? path.lineTo(on) : path.quadTo(on + QPointF(3, 3), on);
        }
    }
    path.closeSubpath();
    return path;
}

} // namespace

// A path is hit by its parts near the pointer alone, which must answer as its whole outline does: at their seams,
// at the caps and at the corner where a closed path meets its start.
TEST_F(Display, AStrokeIsHitWhereItsWholeOutlineIs) {
    std::mt19937 random(7);
    const struct {
        const char* name;
        QPainterPath path;
        double width;
        int grid; ///< the step between points probed all over; 0 for none
    } paths[] = {{"strewn parts", strewn_parts(random), 6, 3},
                 {"long line", wander(random, 600), 3, 0},
                 {"loop", loop(random), 3, 0}};
    const std::pair<Joints, Caps> pens[] = {
        {Joints::miter, Caps::none}, {Joints::round, Caps::round}, {Joints::bevel, Caps::round}};
    // Indexed by the value of Joints, so the order here must follow that enumeration: bevel,
    // miter, round.
    constexpr Qt::PenJoinStyle joins[] = {Qt::BevelJoin, Qt::SvgMiterJoin, Qt::RoundJoin};
    Node node;
    stage.add_child(node);
    for (const auto& [name, path, width, grid] : paths) {
        // Points about each point of the path, where its pieces meet, and along each line; then either points all
        // over or points close about its ends.
        std::vector<QPointF> probes;
        for (int x = 0; grid && x < 200; x += grid)
            for (int y = 1; y < 200; y += grid)
                probes.emplace_back(x, y);
        std::uniform_real_distribution<double> offset(-5, 5), along(0, 1);
        const auto about = [&](QPointF point) { return point + QPointF(offset(random), offset(random)); };
        // Probes lie up to 5 units off on each axis while the strokes, corners aside, reach 1.5 or
        // 3 units from their line, so both hits and misses come about.
        for (int i = 1; i < path.elementCount(); ++i) {
            const QPointF from = path.elementAt(i - 1), to = path.elementAt(i);
            probes.push_back(about(to));
            probes.push_back(about(from + along(random) * (to - from)));
        }
        // For the long line and the loop, 17 by 17 points half a unit apart are laid about the
        // start and the end, where the caps and the closing corner lie.
        for (const QPointF end : {path.pointAtPercent(0), path.pointAtPercent(1)})
            for (double x = -4; !grid && x <= 4; x += 0.5)
                for (double y = -4; y <= 4; y += 0.5)
                    probes.push_back(end + QPointF(x, y));
        for (const auto& [joints, caps] : pens) {
            node.graphics.clear();
            node.graphics.stroke(path, {.width = width, .caps = caps, .joints = joints});
            // Qt's stroker gives the outline of the whole path at once as the answer to compare
            // with; its miter limit of 3 has to agree with the one the nodes use.
            QPainterPathStroker stroker(QPen(Qt::black, width, Qt::SolidLine,
                                             caps == Caps::round ? Qt::RoundCap : Qt::FlatCap, joins[int(joints)]));
            stroker.setMiterLimit(3);
            const QPainterPath outline = stroker.createStroke(path);
            std::size_t hits = 0;
            for (const QPointF probe : probes) {
                const bool on = outline.contains(probe);
                hits += on;
                ASSERT_EQ(&stage.node_at(probe) == &node, on)
                    << name << ", joints " << int(joints) << ", at " << probe.x() << ", " << probe.y();
            }
            // Between a fifth and four fifths of the probes must hit, or the comparison would say
            // little about one of the two answers.
            EXPECT_GT(hits, probes.size() / 5) << name;
            EXPECT_LT(hits, probes.size() * 4 / 5) << name;
        }
    }
}

TEST_F(Display, PointerSwitchesRedirectHits) {
    Tile parent(stage, {0, 0, 50, 50}), child(parent, {0, 0, 20, 20});
    // mouse_enabled concerns the parent's own area alone: switched off, it lets hits there through
    // to the stage while the child still takes its own. mouse_children off hands the child's hits
    // to the parent, or to the stage when the parent is off as well.
    const std::tuple<bool, bool, Node*, Node*> cases[] = {{true, true, &child, &parent},
                                                          {false, true, &child, &stage},
                                                          {true, false, &parent, &parent},
                                                          {false, false, &stage, &stage}};
    for (const auto& [enabled, children, on_child, on_parent] : cases) {
        parent.mouse_enabled = enabled, parent.mouse_children = children;
        EXPECT_EQ(&stage.node_at({10, 10}), on_child);
        EXPECT_EQ(&stage.node_at({40, 40}), on_parent);
    }
}

TEST_F(Display, EventsBubbleUntilStopped) {
    Tile tile(stage, {0, 0, 50, 50});
    // These two listeners are added before the recording ones, so they run first. Stopping the
    // bubbling still lets the tile's later listeners hear the release; consuming the click
    // silences even those, so "tile" is heard once.
    tile.events().release.listen([](Pointer_Event& event) { event.stop_bubbling(); });
    tile.events().click.listen([](Pointer_Event& event) { event.consume(); });
    for (const auto signal : {&Node_Events::press, &Node_Events::release, &Node_Events::click})
        record(tile.events().*signal, "tile"), record(stage.events().*signal, "stage");
    stage.pointer_press({10, 10});
    EXPECT_THAT(heard(), ElementsAre("tile", "stage"));
    stage.pointer_release({10, 10});
    EXPECT_THAT(heard(), ElementsAre("tile"));
}

TEST_F(Display, ClicksAndDoubleClicksNeedOneTarget) {
    Tile left(stage, {0, 0, 50, 50}), right(stage, {50, 0, 50, 50});
    record(stage.events().click, "click"), record(stage.events().double_click, "double");
    stage.pointer_press({10, 10}), stage.pointer_release({60, 10});
    EXPECT_THAT(heard(), IsEmpty());
    // The two presses before this double click were on different tiles, so it is not reported; the
    // next one follows two taps on the right tile and is.
    tap({60, 10}), stage.pointer_double_click({60, 10});
    EXPECT_THAT(heard(), ElementsAre("click"));
    tap({60, 10}), stage.pointer_double_click({60, 10});
    EXPECT_THAT(heard(), ElementsAre("click", "double"));
}

TEST_F(Display, AListenerMayDestroyTheTarget) {
    auto tile = std::make_unique<Tile>(stage, QRectF(0, 0, 50, 50));
    // The signal is destroyed while it is still calling its listeners. The one recorded as dead
    // must not be called, the press goes on to the stage as its own target, and the release makes
    // no click because the pressed tile is gone.
    tile->events().press.listen([&](Pointer_Event&) { tile.reset(); });
    record(tile->events().press, "dead"), record(stage.events().click, "click");
    stage.events().press.listen([&](Pointer_Event& event) { log.push_back(event.target == &stage ? "stage" : "?"); });
    tap({10, 10});
    EXPECT_THAT(heard(), ElementsAre("stage"));
}

TEST_F(Display, EnterAndLeaveFollowSubtreesAndPresses) {
    Tile parent(stage, {0, 0, 50, 50}), child(parent, {0, 0, 20, 20});
    record(parent.events().enter, "enter"), record(parent.events().leave, "leave");
    stage.pointer_move({40, 40}), stage.pointer_move({10, 10});
    EXPECT_THAT(heard(), ElementsAre("enter"));
    // The pointer does not move, yet the press takes the parent away from under it, and that alone
    // must bring the leave.
    child.events().press.listen([&](Pointer_Event&) { parent.remove_from_parent(); });
    stage.pointer_press({10, 10});
    EXPECT_THAT(heard(), ElementsAre("leave"));
}

TEST_F(Display, StageNoticesReachDescendantsOnlyOnARealChange) {
    Node parent;
    Tile child(parent, {}), other(stage, {});
    child.events().added_to_stage.listen([&] { log.push_back("added"); });
    child.events().removed_from_stage.listen([&] { log.push_back("removed"); });
    // The second step moves the parent from the stage to a tile that is on the stage as well; the
    // child stays on stage throughout and must hear nothing.
    stage.add_child(parent), other.add_child(parent), stage.remove_children();
    EXPECT_THAT(heard(), ElementsAre("added", "removed"));
}

TEST_F(Display, ADragKeepsItsGripAndLimitsAndEndsOffStage) {
    Tile layer(stage, {}), tile(layer, {0, 0, 20, 20});
    layer.set_scale(2);
    stage.pointer_press({10, 10});
    // The limits leave x from 0 to 50 and hold y at 0. The pointer moves 40 pixels right, which is
    // 20 units in a layer of scale 2, and the 80 pixels down are clamped away.
    stage.start_drag(tile, QRectF(0, 0, 50, 0));
    stage.pointer_move({50, 90});
    EXPECT_EQ(tile.position(), QPointF(20, 0));
    layer.remove_from_parent();
    stage.pointer_move({70, 90});
    EXPECT_EQ(tile.position(), QPointF(20, 0));
}

TEST_F(Display, TextKeepsItsAnchorBreaksLinesAndAlignsTabs) {
    Text_Node text({.size = 13, .letter_spacing = 1.3}, Align::right);
    const auto size_of = [&](const QString& words) { return text.set_text(words), text.bounds().size(); };
    // The words before the tab differ in width, so equal sizes mean that the text after it starts
    // at one fixed column.
    EXPECT_EQ(size_of("Length\t1"), size_of("Angle\t1"));
    EXPECT_EQ(size_of("Height\t1"), size_of("Angle\t1"));
    EXPECT_EQ(size_of("a\rb"), size_of("a\r\nb"));
    // The bounds have 4 units of height besides the lines themselves; without them two lines are
    // twice as high as one.
    EXPECT_NEAR(size_of("a\nb").height() - 4, 2 * (size_of("a").height() - 4), 0.01);
    EXPECT_EQ(text.bounds().right(), 0);
    // QFontInfo reports the font that was found, not the one asked for, so this fails if the
    // typeface is not available.
    EXPECT_EQ(QFontInfo(interface_font({})).family().toStdString(), "Roboto Condensed");
}

TEST(Rendering, PlainPicturesKeepTheirPixelsWhereSmoothedOnesBlend) {
    QImage halves(2, 1, QImage::Format_RGB32);
    halves.setPixel(0, 0, 0xFF000000);
    halves.setPixel(1, 0, 0xFFFFFFFF);
    const Bitmap bitmap(halves);
    const auto middle = [&](Node::Pictures pictures) {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        painter.scale(4, 4);
        bitmap.render(painter, pictures);
        // Each source pixel becomes a 4 by 4 block. Column 4 is the first of the white block,
        // beside the seam, where smoothing must give a grey and plain painting only black or
        // white.
        return qGray(image.pixel(4, 2));
    };
    EXPECT_THAT(middle(Node::Pictures::plain), testing::AnyOf(0, 255));
    EXPECT_THAT(middle(Node::Pictures::smoothed), testing::AllOf(testing::Gt(16), testing::Lt(239)));
}

TEST_F(Display, BitmapsShowAtTheirDensityAndTakeTints) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2);
    Bitmap bitmap(image);
    stage.add_child(bitmap);
    bitmap.set_tint({1, 0, 0});
    EXPECT_EQ(pixel(19, 19), 0xFF0000);
    EXPECT_EQ(pixel(21, 19), 0);
}

TEST_F(Display, ALongStrokePaintsAsOneWhetherOpaqueOrTranslucent) {
    // Painted whole, a long stroke costs the rasterizer its length times its height; it is painted run by run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-12, 12);
    QPainterPath zigzag(QPointF(100, 100));
    for (int i = 0; i < 4500; ++i) {
        const QPointF from = zigzag.currentPosition();
        zigzag.lineTo(std::clamp(from.x() + step(random), 10.0, 190.0),
                      std::clamp(from.y() + step(random), 10.0, 190.0));
    }
    // Half opacity is the harder case: runs painted one over another would ink their crossings
    // twice, which a single stroke does not.
    for (const double alpha : {1.0, 0.5}) {
        Node line;
        stage.add_child(line);
        line.graphics.stroke(zigzag, {.width = 3, .color = 0xFFFFFF, .alpha = alpha});
        QImage whole(stage.snapshot().size(), QImage::Format_RGB32);
        whole.fill(stage.snapshot().pixel(0, 0));
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(zigzag,
                           QPen(QColor::fromRgbF(1, 1, 1, alpha), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.end();
        const QImage runs = stage.snapshot().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += std::abs(qGray(whole.pixel(x, y)) - qGray(runs.pixel(x, y))) > 48;
        // Where runs cross, the smoothing of their edges adds up a little differently, and no more.
        EXPECT_LT(differing, whole.width() * whole.height() / 100) << "alpha " << alpha;
        line.remove_from_parent();
    }
}

TEST_F(Display, ShapesFarBeyondTheScreenPaintAndHitAsWholeOnesDo) {
    // Each reaches a hundred screens beyond the stage; painted whole, they agree with the cut stage pixel for pixel.
    Node shapes;
    stage.add_child(shapes);
    // The top of the circle is at (100, 100) and its stroke covers 95.5 to 104.5 there, which is
    // why (100, 97) is hit below and (100, 90) is not.
    const QPainterPath rim = Shapes::circle({100, 20100}, 20000);
    QPainterPath treads;
    for (int i = 0; i <= 4000; ++i)
        treads.addPath(Shapes::line({i * 12.0 - 20000, 50}, {i * 12.0 - 19994, 60}));
    // The upper side goes from y = 190 to 150 across 40000 units and passes x = 100 at 169.9, so
    // the stroke of 40 covers about 150 to 190 there: (100, 170) is blue, while (5, 199) lies in
    // the fill.
    const QPainterPath wedge = Shapes::polygon({{-20000, 190}, {20000, 150}, {20000, 40000}});
    shapes.graphics.stroke(rim, {.width = 9, .color = 0xFFFFFF});
    shapes.graphics.stroke(treads, {.width = 2, .color = 0x00FF00, .joints = Joints::miter});
    shapes.graphics.draw(wedge, Stroke{.width = 40, .color = 0x0000FF, .joints = Joints::miter}, Fill{0xFF0000});
    QImage whole(stage.snapshot().size(), QImage::Format_RGB32);
    whole.fill(stage.snapshot().pixel(0, 0));
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(rim, QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPen miter(Qt::green, 2, Qt::SolidLine, Qt::RoundCap, Qt::SvgMiterJoin);
    miter.setMiterLimit(3);
    painter.strokePath(treads, miter);
    painter.fillPath(wedge, Qt::red);
    miter.setColor(Qt::blue), miter.setWidth(40);
    painter.strokePath(wedge, miter);
    painter.end();
    const QImage cut = stage.snapshot().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            differing += (whole.pixel(x, y) & 0xFFFFFF) != (cut.pixel(x, y) & 0xFFFFFF);
    EXPECT_LT(differing, whole.width() * whole.height() / 200);
    EXPECT_EQ(pixel(100, 100), 0xFFFFFF);
    EXPECT_EQ(pixel(100, 170), 0x0000FF);
    EXPECT_EQ(&stage.node_at({100, 97}), &shapes);
    EXPECT_EQ(&stage.node_at({100, 90}), &stage);
    EXPECT_EQ(&stage.node_at({5, 199}), &shapes);
}

TEST(Path_Cut, KeepsWhatComesIntoTheBoxWithOneStepOnEitherSide) {
    QPainterPath treads; // one every 24 units along the diagonal of a square two million units wide
    for (int i = 0; i < 117851; ++i)
        treads.addPath(Shapes::line(QPointF(i, i) * 16.97 - QPointF(1e6, 1e6) + QPointF(-18, 18),
                                    QPointF(i, i) * 16.97 - QPointF(1e6, 1e6) + QPointF(18, -18)));
    const QRectF screen(-500, -400, 1000, 800);
    const int cut_treads = Path_Cut::stroked_part(treads, screen, 1).elementCount() / 2;
    // The treads step 16.97 units down each time and reach 18 above and below their middle, so a
    // screen of 800 meets at most 836 / 16.97, about 49, plus one for the ends. The height decides
    // since the diagonal leaves the screen at its top and bottom.
    EXPECT_LE(cut_treads, (screen.height() + 36) / 16.97 + 1);
    EXPECT_GE(cut_treads, screen.height() / 16.97 - 1);

    const QPainterPath circle = Shapes::circle({0, 1e6}, 1e6); // its top just touches the screen
    const QPainterPath arc = Path_Cut::stroked_part(circle, screen, 1);
    EXPECT_LT(arc.elementCount(), 60);
    // At 300 units to the side, a circle of radius 1e6 has dropped by 90000 / 2e6 = 0.045, so the
    // kept arc must still run there.
    EXPECT_TRUE(QPainterPathStroker(QPen(Qt::black, 4)).createStroke(arc).contains(QPointF(300, 0.05)));
    EXPECT_LT(arc.boundingRect().width(), 5000);

    // A fill keeps its winding within the box: the disc still covers the screen's lower half.
    const QPainterPath disc = Path_Cut::filled_part(circle, screen, 1);
    EXPECT_LT(disc.elementCount(), 100);
    for (const QPointF inside : {QPointF(0, 300), QPointF(-450, 350), QPointF(450, 10)})
        EXPECT_TRUE(disc.contains(inside)) << inside.x() << ", " << inside.y();
    EXPECT_FALSE(disc.contains(QPointF(0, -10)));

    // A closed outline cut apart still turns its corner at its start; its sides, many screens long, end at the box.
    const QPainterPath outline =
        Shapes::polygon({{0, 0}, {1e6, 0}, {1e6, 5e5}, {1e6, 1e6}, {5e5, 1e6}, {0, 1e6}, {0, 5e5}});
    const QPainterPath corner = Path_Cut::stroked_part(outline, QRectF(-10, -10, 20, 20), 1);
    // The path comes in along its last side at (0, 10), turns at the start point and leaves at
    // (10, 0). Cut into two open pieces it would lose the join between them.
    ASSERT_EQ(corner.elementCount(), 3);
    EXPECT_EQ(QPointF(corner.elementAt(0)), QPointF(0, 10));
    EXPECT_EQ(QPointF(corner.elementAt(1)), QPointF(0, 0));
    EXPECT_EQ(QPointF(corner.elementAt(2)), QPointF(10, 0));
}

TEST(Path_Cut, AStrokeOrFillFarLargerThanTheScreenIsCutToWhatItCoversThere) {
    const QRectF screen(-500, -400, 1000, 800);
    QPainterPath treads; // each stroked a million wide, over the same band across the screen
    for (int i = 0; i < 20000; ++i)
        treads.addPath(Shapes::line({i * 24.0 - 240000, -10}, {i * 24.0 - 240000, 10}));
    EXPECT_FALSE(Path_Cut::covers(treads, screen, 5e5));
    const QPen wide(Qt::black, 1e6, Qt::SolidLine, Qt::FlatCap);
    const QPainterPath band = Path_Cut::outline_within(QPainterPathStroker(wide).createStroke(treads), screen, 1);
    // The 20000 overlapping strokes must melt into a band from y = -10 to 10, which a few points
    // describe.
    EXPECT_LE(band.elementCount(), 6);
    EXPECT_TRUE(band.contains(QPointF(0, 0)));
    EXPECT_FALSE(band.contains(QPointF(0, 20)));

    const QPainterPath across = Shapes::line({-1e6, 0}, {1e6, 0});
    EXPECT_TRUE(Path_Cut::covers(across, screen, 5e5));
    EXPECT_EQ(Path_Cut::outline_within(QPainterPathStroker(wide).createStroke(across), screen, 1).boundingRect(),
              screen);

    // A ring whose stroke covers the screen but for its hole: the inner edge winds back round the hole.
    QPainterPath ring;
    // The stroke lies between 400 and 1600 units from the centre: (0, 0) is in the hole and (450,
    // 350), 570 away, is inked.
    ring.addEllipse(QPointF(0, 0), 1000, 1000);
    const QPainterPath holed =
        Path_Cut::outline_within(QPainterPathStroker(QPen(Qt::black, 1200)).createStroke(ring), screen, 1);
    EXPECT_FALSE(holed.contains(QPointF(0, 0)));
    EXPECT_TRUE(holed.contains(QPointF(450, 350)));

    // The arrow points right with its tip at the origin and spreads a quarter unit each way for
    // every unit to the left, so only a wedge in the screen's left half is filled.
    const QPainterPath arrow = Shapes::polygon({{0, 0}, {-3.6e6, -9e5}, {-3.6e6, 9e5}});
    const QPainterPath tip = Path_Cut::filled_within(arrow, screen, 1);
    EXPECT_LE(tip.elementCount(), 8);
    EXPECT_TRUE(tip.contains(QPointF(-400, 0)));
    EXPECT_FALSE(tip.contains(QPointF(400, 0)));
}

namespace {

/// Lines of a path in pixels: `count` of them, each `stride` long at most, wandering over a square of `size`; with
/// `bends`, runs of lines far shorter than a pixel, as a curve becomes when it is flattened.
std::vector<std::pair<QPointF, QPointF>> wandering_lines(int count, double stride, double size, bool bends,
                                                         unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-stride, stride), unit(0, 1);
    std::vector<std::pair<QPointF, QPointF>> lines;
    QPointF at(size / 2, size / 2);
    double turn = 0;
    while (int(lines.size()) < count) {
        const bool bend = bends && unit(random) < 0.5;
        if (bend)
            turn += 0.05;
        // A short line is 0.08 pixels long and turns by 0.05 radians from the last, so a run of
        // them curls round with a radius of about 1.6 pixels.
        QPointF by = bend ? QPointF(std::cos(turn), std::sin(turn)) * 0.08 : QPointF(step(random), step(random));
        if (!QRectF(-10, -10, size + 20, size + 20).contains(at + by))
            by = -by;
        lines.emplace_back(at, at + by);
        at += by;
    }
    return lines;
}

// The reference picture: Qt strokes the same lines with a pen twice the radius wide and round
// ends. Points are shifted so that the top left of pixels becomes (0, 0) in the picture.
QImage stroked_by_qt(const std::vector<std::pair<QPointF, QPointF>>& lines, const QRect& pixels, double radius) {
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainterPath path;
    for (const auto& [from, to] : lines) {
        if (path.elementCount() == 0 || path.currentPosition() != from)
            path.moveTo(from - pixels.topLeft());
        path.lineTo(to - pixels.topLeft());
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(Qt::white, 2 * radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return picture;
}

} // namespace

TEST(Round_Ink, BothWaysInkAsTheStrokerDoes) {
    const struct {
        const char* name;
        int count;
        double stride, radius;
        bool bends;
    } cases[] = {{"sparse and thin", 300, 30, 1, false},
                 {"thick over itself", 20000, 4, 6, false},
                 {"curves in short lines", 6000, 12, 1.5, true},
                 {"a pixel and a half wide", 300, 30, 0.75, false},
                 {"wide strides", 400, 90, 14, false}};
    // The lines may wander to 210 on either axis while the picture ends at 200 across and 160
    // down, so ink also runs off its edges.
    const QRect pixels(-20, -30, 220, 190);
    const auto alpha = [](const QImage& picture, int x, int y) { return qAlpha(picture.pixel(x, y)); };
    for (const auto& [name, count, stride, radius, bends] : cases) {
        const auto lines = wandering_lines(count, stride, 200, bends, 7);
        const QImage expected = stroked_by_qt(lines, pixels, radius);
        QImage by[2];
        for (const Round_Ink::Way way : {Round_Ink::Way::line_by_line, Round_Ink::Way::by_distance}) {
            // A new Round_Ink takes the same lines for each way; the comparison used as an index
            // puts line_by_line in by[0] and by_distance in by[1].
            Round_Ink ink(pixels, radius);
            for (const auto& [from, to] : lines)
                ink.add(from, to);
            by[way == Round_Ink::Way::by_distance] = ink.image(QColor(255, 255, 255, 255), way);
        }
        int inked = 0, unlike_qt = 0, unlike = 0;
        double ink_qt = 0, ink_mine = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const int qt = alpha(expected, x, y), mine = alpha(by[0], x, y);
                inked += qt > 0, ink_qt += qt, ink_mine += mine;
                // Against Qt a pixel counts as different from 97 levels on, between the two ways
                // already from 17, as these are held to agree far more closely.
                unlike_qt += std::abs(mine - qt) > 96;
                unlike += std::abs(alpha(by[1], x, y) - mine) > 16;
            }
        EXPECT_GT(inked, 1000) << name;
        // The smoothing of an edge goes by the distance of a pixel's centre from the nearest line, not by the area
        // that all the lines cover: where two edges meet in a pixel, the stroker inks it more. Few pixels are far
        // apart, and the ink as a whole is about the same.
        EXPECT_LE(unlike_qt, inked / 40) << name;
        EXPECT_NEAR(ink_mine / ink_qt, 1, 0.06) << name;
        EXPECT_LE(unlike, inked / 500) << name << ": the two ways";
    }
}
