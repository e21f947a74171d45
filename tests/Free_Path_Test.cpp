// Freehand paths and custom symbols whose numbers reach far beyond the screen: what a frame and a press take of
// them is bounded by what the view holds, and what shows and what is hit is what the whole path gives.
#include "Actions/Drawing_Files.h"
#include "Actions/Zoom.h"
#include "Data/elements/Freehand.h"
#include "Platform/display/Stage.h"
#include "support/Running_App.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <random>

namespace {

constexpr int FAR = 1000000;

/// Curves that each run from one corner of the square of the coordinates' limit to the next, bowed through the view.
Draw_Path::Path curves_across(int count) {
    const QPointF corners[] = {{-FAR, -FAR}, {FAR, -FAR}, {FAR, FAR}, {-FAR, FAR}};
    Draw_Path::Path path{{Draw_Path::WIDE_MOVE_TO, {}, {0, 0}}, {Draw_Path::WIDE_MOVE_TO, {}, corners[0]}};
    for (int i = 0; i < count; ++i) {
        const QPointF from = corners[i % 4], to = corners[(i + 1) % 4];
        // The middle of the other side, drawn in a little: the curve's middle then lies near the origin.
        path.push_back({Draw_Path::CURVE_TO, -(from + to) / 2 * (1 - (i % 7) * 0.0002), to});
    }
    return path;
}

QByteArray plan_of(const Draw_Path::Path& path, int width = 2) {
    QJsonObject record{{"type", 512},         {"name", "Free_1"},    {"s_x", 0}, {"s_y", 0}, {"e_x", 0}, {"e_y", 0},
                       {"line_width", width}, {"creation_scale", 1}, {"x", 0},   {"y", 0}};
    Freehand::write_path(record, path);
    return R"({"drawing_globals":true,"scale":1})" + QJsonDocument(record).toJson(QJsonDocument::Compact);
}

/// The stroke of the hit area, which takes the pointer for it.
const Draw_Path::Round_Stroke& hit_stroke(const Freehand& path) {
    return dynamic_cast<const Draw_Path::Round_Stroke&>(*path.hit_area.children().at(0));
}

class Free_Path : public Running_App {
protected:
    Freehand& open(const QByteArray& text) {
        EXPECT_TRUE(Files::files->write(Folder::documents, "far.velbrim", text));
        EXPECT_TRUE(load_drawing("far.velbrim"));
        return *elements_of<Freehand>().at(0);
    }
    /// Fails unless what `node` last stroked lies on the stage, within `margin` pixels and a sixteenth of the stage
    /// (what a curve cut at the stage's edge may keep beyond it), and holds few elements.
    static void expect_bounded(const Draw_Path::Round_Stroke& node, double margin, const char* what) {
        const QPainterPath& painted = node.last_painted();
        const QRectF on_stage(node.to_stage(painted.controlPointRect().topLeft()),
                              node.to_stage(painted.controlPointRect().bottomRight()));
        margin += std::max(stage().size().width(), stage().size().height()) / 16.0;
        EXPECT_FALSE(painted.isEmpty()) << what;
        EXPECT_TRUE(QRectF(QPointF(), stage().size())
                        .adjusted(-margin, -margin, margin, margin)
                        .contains(on_stage.normalized()))
            << what << ": " << on_stage.width() << " by " << on_stage.height() << " pixels";
        EXPECT_LT(painted.elementCount(), 32 * 200) << what << ": a few pieces of each curve that crosses the view";
    }
};

} // namespace

TEST_F(Free_Path, CurvesAcrossTheLimitsAreStrokedOnlyWithinTheViewAtEveryZoom) {
    Freehand& path = open(plan_of(curves_across(200)));
    const Color page = pixel({5, 500});
    ASSERT_NE(pixel(path.shape.to_stage({0, 0})), page) << "the curves through the origin show";
    for (bool zooming = true; zooming; zooming = Zoom::zoom_in()) {
        stage().snapshot();
        expect_bounded(path.shape, 8, "the shape");
    }
    // Dragged by the origin, which every seventh curve runs through, its hit stroke showing; then undone.
    const QPointF offset = path.shape.position();
    const QPointF on_curves = path.shape.to_stage({0, 0});
    press(on_curves);
    move(on_curves + QPointF(30, 10));
    move(on_curves + QPointF(60, 30));
    ASSERT_GT(path.hit_area.alpha(), 0);
    stage().snapshot();
    expect_bounded(path.shape, 8, "the dragged shape");
    expect_bounded(hit_stroke(path), 8 + 27 * 3, "the hit stroke");
    release();
    EXPECT_NE(path.shape.position(), offset);
    Drawing::current_drawing->undo.undo();
    EXPECT_EQ(path.shape.position(), offset);
}

TEST_F(Free_Path, AStrokeWiderThanTheViewFillsOnlyTheView) {
    Freehand& path = open(plan_of(curves_across(200), FAR));
    const QPointF corner = path.shape.to_stage({0, 0}) + QPointF(500, 380);
    for (bool zooming = true; zooming; zooming = Zoom::zoom_in()) {
        stage().snapshot();
        expect_bounded(path.shape, 8, "the shape");
        EXPECT_EQ(pixel(corner), pixel(path.shape.to_stage({0, 0}))) << "the stroke covers the view";
    }
}

namespace {

/// A bare stage on which one path is stroked by a `Round_Stroke` and by a node's own graphics, which stroke it whole.
class Round_Stroke_Test : public testing::Test {
protected:
    Round_Stroke_Test() { stage.resize({200, 200}); }

    QImage painted(Node& node) {
        stage.add_child(node);
        QImage picture = stage.snapshot().convertToFormat(QImage::Format_RGB32);
        node.remove_from_parent();
        return picture;
    }

    Clock clock;
    Stage stage;
};

/// A freehand line of `elements`, with curves and long strides, that wanders well beyond the stage on all sides.
QPainterPath wander(std::mt19937& random, int elements) {
    std::uniform_real_distribution<double> step(-9, 9);
    std::uniform_int_distribution kind(0, 9);
    QPointF at(100, 100);
    QPainterPath path(at);
    while (path.elementCount() < elements) {
        QPointF by(step(random), step(random));
        if (kind(random) == 0)
            by *= 12;
        if (!QRectF(-150, -150, 500, 500).contains(at + by))
            by = -by;
        const QPointF from = std::exchange(at, at + by);
        kind(random) < 3 ? path.quadTo(from + by / 2 + QPointF(by.y(), -by.x()), at) : path.lineTo(at);
    }
    return path;
}

} // namespace

TEST_F(Round_Stroke_Test, ShowsAndTakesThePointerAsTheWholeStrokeDoes) {
    std::mt19937 random(3);
    QPainterPath circles;
    circles.addEllipse(QPointF(60, 80), 140, 140);
    circles.addEllipse(QPointF(150, 40), 5, 5);
    QPainterPath ring, beside(QPointF(-300, 330));
    ring.addEllipse(QPointF(60, 80), 140, 140);
    beside.lineTo(100, 340);
    beside.quadTo(300, 300, 500, 360);
    const struct {
        const char* name;
        QPainterPath path;
        double width, alpha, zoom, turn;
    } cases[] = {{"a short line", wander(random, 300), 3, 1, 1, 0},
                 {"turned and enlarged", wander(random, 300), 4, 0.5, 2.5, 30},
                 {"a hairline", wander(random, 300), 0.5, 1, 1, 0},
                 {"long, painted run by run", wander(random, 9000), 2, 0.5, 1, 0},
                 {"circles", circles, 7, 1, 1, 0},
                 {"wider than the stage", beside, 500, 0.5, 1, 10},
                 {"wider than the stage, on a circle", ring, 200, 1, 2.5, 0}};
    for (const auto& [name, path, width, alpha, zoom, turn] : cases) {
        Draw_Path::Round_Stroke round;
        Node whole;
        for (Node* node : {static_cast<Node*>(&round), &whole}) {
            node->set_position({20, 10});
            node->set_scale(zoom);
            node->set_rotation(turn);
        }
        round.set(path, width, 0xFFFFFF, alpha);
        round.mouse_enabled = true;
        whole.graphics.stroke(path, {.width = width, .color = 0xFFFFFF, .alpha = alpha});
        const QImage mine = painted(round), expected = painted(whole);
        int differing = 0;
        for (int y = 0; y < mine.height(); ++y)
            for (int x = 0; x < mine.width(); ++x)
                differing += std::abs(qGray(mine.pixel(x, y)) - qGray(expected.pixel(x, y))) > 48;
        // Where runs cross, the smoothing of their edges adds up a little differently, and no more.
        EXPECT_LE(differing, mine.width() * mine.height() / 200) << name;
        const QRectF stroked = round.last_painted().controlPointRect();
        const double reach = 25 + width * zoom / 2;
        EXPECT_TRUE(
            QRectF(-reach, -reach, 200 + 2 * reach, 200 + 2 * reach)
                .contains(
                    QRectF(round.to_stage(stroked.topLeft()), round.to_stage(stroked.bottomRight())).normalized()) ||
            turn != 0)
            << name << ": what lies off the stage is left out";

        // At least a pixel of the stage is hit.
        const QPainterPath outline =
            QPainterPathStroker(QPen(Qt::black, std::max(width, 1 / zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
                .createStroke(path);
        stage.add_child(round);
        std::uniform_real_distribution<double> coordinate(0, 200);
        int hits = 0, probes = 0;
        for (int i = 0; i < 600; ++i) {
            const QPointF at(coordinate(random), coordinate(random)), local = round.from_stage(at);
            // Clear of the outline's edge, which the stroker draws in short lines.
            const double pixel = 0.25 / zoom;
            const bool on = outline.contains(local);
            if (on != outline.contains(local + QPointF(pixel, 0)) ||
                on != outline.contains(local - QPointF(pixel, 0)) ||
                on != outline.contains(local + QPointF(0, pixel)) || on != outline.contains(local - QPointF(0, pixel)))
                continue;
            ++probes, hits += on;
            EXPECT_EQ(&stage.node_at(at) == &round, on) << name << " at " << at.x() << ", " << at.y();
        }
        round.remove_from_parent();
        EXPECT_GT(hits, 0) << name;
        EXPECT_LT(hits, probes) << name;
    }
}

// A stroke painted again as it stood lays on the ink of its paint before; whatever changes what it shows is inked
// anew, and looks as a stroke painted afresh.
TEST_F(Round_Stroke_Test, PaintedAgainShowsWhatChangedSinceItsLastPaint) {
    std::mt19937 random(5);
    const QPainterPath first = wander(random, 3000), second = wander(random, 3000);
    const auto afresh = [&](const QPainterPath& path, double width, Color color, QPointF at) {
        Draw_Path::Round_Stroke round;
        round.set_position(at);
        round.set(path, width, color);
        return painted(round);
    };
    Draw_Path::Round_Stroke round;
    round.set(first, 3, 0xFFFFFF);
    const QImage white = painted(round);
    EXPECT_EQ(painted(round), white);
    round.restyle(3, 0x00FF00);
    EXPECT_EQ(painted(round), afresh(first, 3, 0x00FF00, {}));
    round.restyle(5, 0x00FF00);
    EXPECT_EQ(painted(round), afresh(first, 5, 0x00FF00, {}));
    round.set(second, 5, 0x00FF00);
    EXPECT_EQ(painted(round), afresh(second, 5, 0x00FF00, {}));
    round.set_position({7, 3});
    EXPECT_EQ(painted(round), afresh(second, 5, 0x00FF00, {7, 3}));
    EXPECT_NE(painted(round), white);
}
