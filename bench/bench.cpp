// Measures what a user feels on large plans: painting while panning, dragging, the operations that touch the whole
// drawing, memory, and start-up. It runs offscreen on generated plans built through the model, as the tests build
// theirs. Every figure is the median of several repetitions, and the best of three such measurements.
//
//     velbrim_bench                 the table
//     velbrim_bench 20000           the plan of that size alone, without start-up: for a profiler
//     velbrim_bench --figures 20000 the same, as one line of numbers for the table run, which measures each plan in a
//                                   process of its own
//     velbrim_bench --start-up app  starts as the program does, paints once and quits; with "empty", a bare window
//     velbrim_bench --idle          the same start, then 5 s idle; prints the resident size and the CPU time spent
//     velbrim_bench --taps          taps on a freehand line of a million points, and frames of curves across the
//                                   limits of the coordinates, alone
//     velbrim_bench --dxf 100000    the DXF document of that plan alone: its size and time, against the bound; with a
//                                   file name after it, the plan is also kept there as a drawing
//     velbrim_bench --far           frames and taps on records whose numbers reach a million units alone
#include "Recorder.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Repaint.h"
#include "Actions/Zoom.h"
#include "Actions/export/Export_DXF.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Freehand.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Desktop_Program.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/hit_areas/Hit_Area.h"
#include "Platform/Files.h"
#include "Platform/Main_Window.h"
#include "Platform/network/Stand_In_Web.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

using Clock_Time = std::chrono::steady_clock;

constexpr int ELEMENTS_A_ROOM = 8;                       // four walls, a door, a symbol, a dimension line and a label
constexpr int ROOM_W = 160, ROOM_H = 120, ROOM_GAP = 80; // wider than a door's swing
constexpr QSize SCREEN{1024, 768};
constexpr double PAN_ZOOM = 0.5;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Milliseconds: the median of `repetitions` runs of `action`, each after its own `before`.
double time_ms(
    int repetitions, const std::function<void()>& action, const std::function<void()>& before = [] {}) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        before();
        const auto start = Clock_Time::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>(Clock_Time::now() - start).count());
    }
    return median(times);
}

/// Bytes the heap holds, mapped blocks included.
double heap_in_use() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double resident_kb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

void row(const char* what, const QString& measured, const QString& goal, std::optional<bool> reached) {
    std::printf("| %-46s | %-38s | %-25s | %-4s |\n", what, qPrintable(measured), qPrintable(goal),
                !reached   ? ""
                : *reached ? "yes"
                           : "NO");
}

struct Silent : Sound_Output {
    void play(const Clip&) override {}
};

/// One whole run of the application on a temporary folder, with its stage at the size of the window.
class Run {
public:
    Run() {
        velbrim_.emplace(Environment{.device = {},
                                     .locations = {folder_.filePath("d"), folder_.filePath("s"), folder_.filePath("p")},
                                     .sound_output = silent_,
                                     .web = web_});
        Stage::stage->resize(SCREEN);
        Stage::stage->resize(SCREEN);
        Clock::clock->end_event();
    }

private:
    QTemporaryDir folder_;
    Silent silent_;
    Stand_In_Web web_{[](const QUrl&) { return true; }};
    std::optional<Velbrim_Ulvo> velbrim_;
};

Drawing& plan() {
    return *Drawing::current_drawing;
}

void end_event() {
    Clock::clock->end_event();
}

/// As the draw tool adds it: its ends join what they touch.
template <class Kind>
Kind& add(QPoint s, QPoint e) {
    Kind& element = plan().add<Kind>(s, e);
    Merge::clean_merge_flags(plan());
    return element;
}

/// Rooms side by side in rows, centred on the origin; each wall joins its neighbours and the door rides on a wall.
void build_plan(int elements) {
    const int rooms = elements / ELEMENTS_A_ROOM;
    const int columns = std::max(1, int(std::ceil(std::sqrt(rooms * 4.0 / 3))));
    const int rows = (rooms + columns - 1) / columns;
    const QPoint origin(-columns * (ROOM_W + ROOM_GAP) / 2, -rows * (ROOM_H + ROOM_GAP) / 2);
    for (int room = 0; room < rooms; ++room) {
        const QPoint a = origin + QPoint(room % columns * (ROOM_W + ROOM_GAP), room / columns * (ROOM_H + ROOM_GAP));
        const QPoint b = a + QPoint(ROOM_W, 0), c = a + QPoint(ROOM_W, ROOM_H), d = a + QPoint(0, ROOM_H);
        add<Wall>(a, b);
        add<Wall>(b, c);
        add<Wall>(c, d);
        add<Wall>(d, a);
        add<Door>(d + QPoint(50, 0), d + QPoint(60, 0));
        const QPoint centre = (a + c) / 2;
        add<Furniture>(centre, centre + QPoint(10, 0));
        add<Dimension_Line>(a - QPoint(0, 40), b - QPoint(0, 40));
        add<Text>(a + QPoint(8, 8), a + QPoint(18, 8)).set_text("Room " + QString::number(room + 1));
        end_event();
        // Time passes as the user draws: lengths shown while drawing fade out and let go of their labels.
        Clock::clock->advance(2s);
    }
    if (plan().lines[0]->e != plan().lines[1]->s || plan().lines[0]->s != plan().lines[3]->e)
        std::fprintf(stderr, "warning: the walls of a room are not joined\n");
}

/// The damaged part of the stage painted as the window paints it, into a picture of the screen.
void repaint_damage(QImage& screen) {
    const QRegion damage = Stage::stage->take_damage();
    QPainter painter(&screen);
    painter.setClipRegion(damage);
    Stage::stage->paint_area(painter, damage.boundingRect());
}

struct Frames {
    double pan_ms, bare_ms;
    std::size_t shapes;
};

/// The view moves by a few pixels, alternately there and back, and what that changed is painted again; then the same
/// shapes are painted with nothing in between.
Frames measure_frames() {
    QImage screen(SCREEN, QImage::Format_ARGB32_Premultiplied);
    plan().set_scale(PAN_ZOOM);
    plan().set_position(prefs().screen_centre());
    repaint_damage(screen);
    int step = 0;
    const double pan = time_ms(60, [&] {
        plan().set_position(plan().position() + QPointF(++step % 2 ? 7 : -7, 0));
        end_event();
        repaint_damage(screen);
    });

    Recording_Device device(SCREEN);
    {
        QPainter painter(&device);
        Stage::stage->paint_area(painter, QRect({}, SCREEN));
    }
    const double bare = time_ms(60, [&] {
        QPainter painter(&screen);
        device.recorder.replay(painter);
    });
    return {pan, bare, device.recorder.shape_count()};
}

/// One step of a drag from `from`: the pointer moves a little, and what changed is painted.
double drag_step_ms(QPointF from, const std::function<bool()>& moved) {
    QImage screen(SCREEN, QImage::Format_ARGB32_Premultiplied);
    repaint_damage(screen);
    Stage::stage->pointer_press(from);
    // Far enough that snapping does not hold the end where it was.
    const QPointF there(34, 27), back(20, 20);
    Stage::stage->pointer_move(from + back);
    repaint_damage(screen);
    int step = 0;
    const double time = time_ms(60, [&] {
        const bool out = ++step % 2;
        Stage::stage->pointer_move(from + (out ? there : back));
        repaint_damage(screen);
    });
    const bool went = moved();

    Stage::stage->pointer_release(from + back);
    while (plan().undo.undo()) {
    }
    end_event();
    repaint_damage(screen);
    if (!went)
        std::fprintf(stderr, "warning: the drag from (%g, %g) moved nothing\n", from.x(), from.y());
    // A drag that moved nothing measured nothing, and must not pass.
    return went ? time : std::nan("");
}

/// A room near the middle of the screen.
std::size_t middle_room() {
    const QPointF middle = plan().from_stage(prefs().screen_centre());
    std::size_t best = 0;
    double nearest = 1e300;
    for (std::size_t i = 0; i < plan().lines.size(); i += ELEMENTS_A_ROOM) {
        const double distance = QLineF(plan().lines[i]->s->position(), middle).length();
        if (distance < nearest)
            nearest = distance, best = i;
    }
    return best;
}

struct Drags {
    double frame; ///< the whole screen painted, at the zoom of the drags
    double wall, corner, door, band;
};

double full_frame_ms() {
    QImage screen(SCREEN, QImage::Format_ARGB32_Premultiplied);
    return time_ms(30, [&] {
        QPainter painter(&screen);
        Stage::stage->paint_area(painter, QRect({}, SCREEN));
    });
}

Drags measure_drags() {
    plan().set_scale(1);
    plan().set_position(prefs().screen_centre());
    // On the grid most small steps would move nothing.
    prefs().GRID_SNAPPING = false;
    end_event();
    const std::size_t room = middle_room();
    Line& wall = *plan().lines[room];
    Line& door = *plan().lines[room + 4];
    const auto at = [](QPointF point) { return plan().to_stage(point); };
    const auto has_moved = [](const A_Point& point) {
        return [&point, before = point.position()] { return point.position() != before; };
    };
    Drags drags{};
    drags.frame = full_frame_ms();
    // A tap selects; the drag that follows moves what is selected.
    const QPointF wall_middle = at((wall.s->position() + wall.e->position()) / 2);
    Stage::stage->pointer_press(wall_middle);
    Stage::stage->pointer_release(wall_middle);
    drags.wall = drag_step_ms(wall_middle, has_moved(*wall.s));
    Stage::stage->pointer_press(wall_middle);
    Stage::stage->pointer_release(wall_middle);
    drags.corner = drag_step_ms(at(wall.e->position()), has_moved(*wall.e));
    const QPointF door_middle = at((door.s->position() + door.e->position()) / 2 + QPointF(0, 10));
    Stage::stage->pointer_press(door_middle);
    Stage::stage->pointer_release(door_middle);
    drags.door = drag_step_ms(door_middle, has_moved(*door.s));
    app().current_mode = Mode::DRAW_WALL;
    const std::size_t before = plan().lines.size();
    drags.band = drag_step_ms(at(wall.s->position() + QPointF(-ROOM_GAP / 2.0, 40)), [&] { return true; });
    if (plan().lines.size() != before)
        std::fprintf(stderr, "warning: the rubber band left a wall behind\n");
    return drags;
}

struct Operations {
    double open, save, scale, scheme, dxf;
};

Operations measure_operations() {
    Operations operations{};
    const int repetitions = plan().lines.size() > 10'000 ? 5 : 9;
    plan().name = "plan.velbrim";
    operations.save = time_ms(repetitions, [] {
        write_drawing(plan());
        end_event();
    });
    int scale = 1;
    operations.scale = time_ms(repetitions, [&] {
        plan().rescale(scale = 3 - scale);
        end_event();
        Stage::stage->take_damage();
    });
    bool dark = true;
    operations.scheme = time_ms(repetitions, [&] {
        Repaint::repaint(dark = !dark);
        end_event();
        Stage::stage->take_damage();
    });
    Repaint::repaint(true);
    end_event();
    operations.dxf = time_ms(repetitions, [] {
        if (!Export_DXF::file(plan()))
            std::fprintf(stderr, "warning: no DXF document\n");
    });
    operations.open = time_ms(
        repetitions,
        [] {
            load_drawing("plan.velbrim");
            end_event();
            Stage::stage->take_damage();
        },
        [] {
            // The copy opened last is closed first, outside the time.
            if (open_drawings().drawings().size() > 1) {
                open_drawings().delete_drawing(plan());
                end_event();
            }
        });
    return operations;
}

/// Leaves one new empty drawing open.
void close_all() {
    open_drawings().new_drawing();
    end_event();
    while (open_drawings().drawings().size() > 1) {
        open_drawings().delete_drawing(*open_drawings().drawings().front());
        end_event();
    }
    Stage::stage->take_damage();
}

struct Figures {
    int elements;
    Frames frames;
    Drags drags;
    Operations operations;
    double bytes_each, left_after_close;
};

/// Calls `visit` with each of the figures, in one order, so that a child process can hand them back as text.
template <class Figures_Type, class Visit>
void each_figure(Figures_Type& f, Visit visit) {
    visit(f.elements), visit(f.frames.pan_ms), visit(f.frames.bare_ms), visit(f.frames.shapes);
    visit(f.drags.frame), visit(f.drags.wall), visit(f.drags.corner), visit(f.drags.door), visit(f.drags.band);
    auto& o = f.operations;
    visit(o.open), visit(o.save), visit(o.scale), visit(o.scheme), visit(o.dxf);
    visit(f.bytes_each), visit(f.left_after_close);
}

QByteArray figures_text(const Figures& figures) {
    QByteArrayList numbers;
    each_figure(figures, [&](auto value) { numbers.push_back(QByteArray::number(double(value), 'g', 17)); });
    return numbers.join(' ');
}

std::optional<Figures> figures_from(const QByteArray& text) {
    const QByteArrayList numbers = text.trimmed().split(' ');
    Figures figures{};
    qsizetype next = 0;
    bool whole = true;
    each_figure(figures, [&](auto& value) {
        bool read = next < numbers.size();
        const double number = read ? numbers[next++].toDouble(&read) : 0;
        whole = whole && read;
        value = static_cast<std::remove_reference_t<decltype(value)>>(number);
    });
    return whole && next == numbers.size() ? std::optional(figures) : std::nullopt;
}

/// The better of two measurements of one plan, figure by figure: other load on the machine only ever adds time. A
/// figure that failed in either stays failed, and memory, which no load changes, keeps the worse.
Figures better(const Figures& a, const Figures& b) {
    std::vector<double> others;
    each_figure(b, [&](auto value) { others.push_back(double(value)); });
    Figures best = a;
    std::size_t next = 0;
    each_figure(best, [&](auto& value) {
        const double other = others[next++];
        if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(value)>>)
            value = std::isnan(value) || std::isnan(other) ? std::nan("") : std::min(value, other);
        else
            value = std::min<std::remove_reference_t<decltype(value)>>(value, other);
    });
    best.bytes_each = std::max(a.bytes_each, b.bytes_each);
    best.left_after_close = std::max(a.left_after_close, b.left_after_close);
    return best;
}

Figures measure(int elements) {
    Figures figures{};
    figures.elements = elements;
    Run run;
    // Qt keeps caches of glyphs, paths, layouts and encoders for the whole process: most fill here, on a small plan
    // that goes through the whole-drawing operations once, before the count starts.
    build_plan(4 * ELEMENTS_A_ROOM);
    Stage::stage->snapshot();
    measure_operations();
    Note_Panel::note_panel->hide(); // "File successfully saved", which would take the drags' presses
    close_all();
    const double empty = heap_in_use();
    build_plan(elements);
    figures.bytes_each = (heap_in_use() - empty) / double(plan().lines.size());
    figures.elements = int(plan().lines.size());
    figures.frames = measure_frames();
    figures.drags = measure_drags();
    figures.operations = measure_operations();

    close_all();
    figures.left_after_close = heap_in_use() - empty;
    return figures;
}

QString ms(double value) {
    return QString::number(value, 'f', value < 10 ? 2 : 1) + " ms";
}

struct Stroke_Taps {
    double first_ms, later_ms;
};

/// What `--dxf` prints. The plan is built as for the table, and saved in the bench's own folder before it is copied.
int measure_dxf(int elements, const QString& keep) {
    const Run run;
    build_plan(elements);
    const auto start = Clock_Time::now();
    const std::optional<QByteArray> file = Export_DXF::file(plan());
    const double time = std::chrono::duration<double, std::milli>(Clock_Time::now() - start).count();
    if (!file) {
        std::printf("the DXF document of %d elements passes its bound of %lld bytes\n", elements,
                    qlonglong(Export_DXF::MOST_BYTES));
        return 1;
    }
    std::printf("DXF document of %d elements: %lld bytes (%.0f an element) in %.0f ms; %.1f%% of the bound\n",
                int(plan().lines.size()), qlonglong(file->size()), double(file->size()) / plan().lines.size(), time,
                100.0 * double(file->size()) / double(Export_DXF::MOST_BYTES));
    if (keep.isEmpty())
        return 0;
    plan().name = "plan.velbrim";
    const QString saved = Files::files->folder_path(Folder::documents) + "/plan.velbrim";
    return write_drawing(plan()) && (QFile::remove(keep), QFile::copy(saved, keep)) ? 0 : 1;
}

/// Taps on a freehand line of a million points, drawn to and fro in rows that lie closer than its width: the first
/// tap, and the median of those after it.
Stroke_Taps measure_stroke_taps() {
    Run run;
    constexpr int ROWS = 1000, ROW_POINTS = 1000;
    Draw_Path::Path path;
    path.reserve(ROWS * ROW_POINTS);
    for (int row = 0; row < ROWS; ++row)
        for (int i = 0; i < ROW_POINTS; ++i) {
            const QPointF point((row % 2 ? ROW_POINTS - 1 - i : i) * 10.0 + i % 3, row * 10.0);
            path.push_back({path.empty() ? Draw_Path::WIDE_MOVE_TO : Draw_Path::WIDE_LINE_TO, {}, point});
        }
    Freehand& stroke = plan().add<Freehand>({}, {});
    stroke.free_init(std::move(path));
    end_event();
    const Draw_Path::Path placed = stroke.convert_coords_to_drawing_space();
    const QPointF on = plan().to_stage(placed[ROWS / 2 * ROW_POINTS + ROW_POINTS / 2].point);
    plan().set_position(plan().position() + prefs().screen_centre() - on);
    end_event();
    Stroke_Taps taps{};
    taps.first_ms = time_ms(1, [] { Stage::stage->node_at(prefs().screen_centre()); });
    int step = 0;
    taps.later_ms = time_ms(9, [&] { Stage::stage->node_at(prefs().screen_centre() + QPointF(++step % 3, 0)); });
    if (&Stage::stage->node_at(prefs().screen_centre()) == Stage::stage)
        std::fprintf(stderr, "warning: the taps missed the line\n");
    return taps;
}

struct Far_Records {
    double worst_ms;    ///< a whole frame and a tap on the worst of the records
    QString worst;      ///< which one it is
    double ordinary_ms; ///< the same on an ordinary wall
};

/// A whole frame at zoom 3, and a tap in the middle of the screen, on a drawing of one record whose numbers reach
/// a million units: the costs ought to be those of what falls on the screen.
Far_Records measure_far_records() {
    const QByteArray ends = R"("s_x":-1000000,"s_y":-1000000,"e_x":1000000,"e_y":1000000,)";
    const std::pair<const char*, QByteArray> records[] = {
        {"wall", R"({"type":8,"s_x":-300,"s_y":0,"e_x":300,"e_y":0,"line_width":3,"wall_thickness":10})"},
        {"stairs across", R"({"type":16348,)" + ends + R"("line_width":3,"wall_thickness":36})"},
        {"stairs as wide", R"({"type":16348,)" + ends + R"("line_width":999990,"wall_thickness":1000000})"},
        {"wide circle", R"({"type":4096,"s_x":0,"s_y":1000000,"e_x":0,"e_y":-1000000,"line_width":1000000})"},
        {"wide arc", R"({"type":8192,"s_x":-1000000,"s_y":0,"e_x":1000000,"e_y":10,"line_width":1000000})"},
        {"wide dashes", R"({"type":2,)" + ends + R"("line_width":1000000,"dash_size":0.001})"},
        {"wide door", R"({"type":16,"s_x":0,"s_y":0,"e_x":10,"e_y":0,"line_width":1000000,"s_width":1000000,)"
                      R"("wall_thickness":1000000,"angle":30})"},
    };
    Far_Records far{0, {}, 0};
    for (const auto& [name, record] : records) {
        Run run;
        if (!Files::files->write(Folder::documents, "far.velbrim", R"({"drawing_globals":true,"scale":1})" + record) ||
            !load_drawing("far.velbrim"))
            std::fprintf(stderr, "warning: %s did not open\n", name);
        plan().set_scale(3);
        plan().set_position(prefs().screen_centre());
        end_event();
        QImage screen(SCREEN, QImage::Format_ARGB32_Premultiplied);
        const double t = time_ms(5, [&] {
            QPainter painter(&screen);
            Stage::stage->paint_area(painter, QRect({}, SCREEN));
            painter.end();
            Stage::stage->node_at(prefs().screen_centre() + QPointF(3, 2));
        });
        if (far.ordinary_ms == 0)
            far.ordinary_ms = t;
        else if (t > far.worst_ms)
            far.worst_ms = t, far.worst = name;
    }
    return far;
}

/// Whole frames of what the plan holds, at zoom 1 and at zoom 3.
struct Zoom_Frames {
    double zoom_1_ms, zoom_3_ms;
};

Zoom_Frames frames_at_zooms_1_and_3(int times) {
    end_event();
    Zoom_Frames frames{};
    frames.zoom_1_ms = time_ms(times, [] { Stage::stage->snapshot(); });
    Zoom::zoom_by(3);
    end_event();
    frames.zoom_3_ms = time_ms(times, [] { Stage::stage->snapshot(); });
    return frames;
}

/// Frames of one freehand path of 200 curves, each from a corner of the square of the coordinates' limit to the next,
/// bowed through the view: at zoom 3 the curves are three times as long in pixels.
Zoom_Frames measure_far_curves() {
    Run run;
    constexpr double FAR = 1e6;
    const QPointF corners[] = {{-FAR, -FAR}, {FAR, -FAR}, {FAR, FAR}, {-FAR, FAR}};
    Draw_Path::Path path{{Draw_Path::WIDE_MOVE_TO, {}, {0, 0}}, {Draw_Path::WIDE_MOVE_TO, {}, corners[0]}};
    for (int i = 0; i < 200; ++i) {
        const QPointF from = corners[i % 4], to = corners[(i + 1) % 4];
        path.push_back({Draw_Path::CURVE_TO, -(from + to) / 2 * (1 - (i % 7) * 0.0002), to});
    }
    plan().add<Freehand>({}, {}).free_init(std::move(path));
    return frames_at_zooms_1_and_3(5);
}

/// Frames of one freehand path of 400,000 points that scribbles to and fro over 600 by 400 units, all of it in view:
/// the frame that a press on it paints, where it turns to the colour of the selection, and a frame of its drag, with
/// the wide highlight that the drag shows.
struct Scribble_Frames {
    Zoom_Frames press, drag;
};

Scribble_Frames measure_scribble() {
    Run run;
    constexpr int POINTS = 400'000, ACROSS = 1000;
    Draw_Path::Path path;
    path.reserve(POINTS);
    for (int i = 0; i < POINTS; ++i) {
        const int row = i / ACROSS, along = i % ACROSS;
        const QPointF point(along * 0.6 - 300, (row % 133) * 3 - 200.0 + (along % 2) * 3);
        path.push_back({path.empty() ? Draw_Path::WIDE_MOVE_TO : Draw_Path::WIDE_LINE_TO, {}, point});
    }
    Freehand& scribble = plan().add<Freehand>({}, {});
    scribble.free_init(std::move(path));
    plan().set_position(prefs().screen_centre());
    Scribble_Frames frames{};
    for (Zoom_Frames* at_zoom : {&frames.press, &frames.drag}) {
        const bool drag = at_zoom == &frames.drag;
        double step = 0;
        const auto frame = [&] {
            if (drag)
                scribble.set_offset({step += 0.5, 0});
            else
                scribble.select();
            Stage::stage->snapshot();
        };
        const auto before = [&] {
            if (drag)
                return;
            scribble.de_select();
            Stage::stage->snapshot();
        };
        scribble.hit_area.set_alpha(drag ? Hit_Area::DRAG_ALPHA : 0);
        end_event();
        at_zoom->zoom_1_ms = time_ms(3, frame, before);
        Zoom::zoom_by(3);
        end_event();
        at_zoom->zoom_3_ms = time_ms(3, frame, before);
        Zoom::zoom_by(1.0 / 3);
    }
    return frames;
}

/// Start-up, resident size and idle CPU, each measured in a fresh process.
struct Start_Up {
    double app_ms, empty_ms, resident_kb, empty_resident_kb, idle_cpu_ms;
};

QByteArray run_child(const QStringList& arguments, int timeout_ms = 60'000) {
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(timeout_ms);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? child.readAllStandardOutput()
                                                                               : QByteArray();
}

Start_Up measure_start_up() {
    Start_Up start{};
    std::vector<double> app_resident, empty_resident;
    const auto started = [&](const char* kind, std::vector<double>& resident) {
        return time_ms(7, [&] { resident.push_back(run_child({"--start-up", kind}).toDouble()); });
    };
    start.app_ms = started("app", app_resident);
    start.empty_ms = started("empty", empty_resident);
    start.resident_kb = median(app_resident);
    start.empty_resident_kb = median(empty_resident);
    start.idle_cpu_ms = run_child({"--idle"}).toDouble();
    return start;
}

double cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms_of = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms_of(usage.ru_utime) + ms_of(usage.ru_stime);
}

/// Calls `then` once the widget has been painted for the first time.
class First_Paint : public QObject {
public:
    First_Paint(QWidget& widget, std::function<void()> then) : then_(std::move(then)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !std::exchange(painted_, true))
            QTimer::singleShot(0, then_);
        return false;
    }

private:
    std::function<void()> then_;
    bool painted_ = false;
};

/// The program's own start, as `main` makes it.
int child(int argc, char** argv, const QString& kind) {
    QApplication application(argc, argv);
    if (kind == "empty") {
        QWidget window;
        window.resize(1024, 768);
        const First_Paint first(window, [] {
            std::printf("%g", resident_kb());
            QApplication::quit();
        });
        window.show();
        return QApplication::exec();
    }
    // As `main` makes it, but with a server that opens no pages.
    const Desktop_Program program([](const QUrl&) { return true; });
    Main_Window window;
    double idle_from = 0;
    const First_Paint first(window, [&] {
        if (kind != "idle") {
            std::printf("%g", resident_kb());
            QApplication::quit();
            return;
        }
        idle_from = cpu_ms();
        QTimer::singleShot(5000, [&] {
            std::printf("%g", cpu_ms() - idle_from);
            QApplication::quit();
        });
    });
    window.show();
    return QApplication::exec();
}

void print_table(const std::vector<Figures>& all, const Start_Up& start, std::optional<Stroke_Taps> taps,
                 std::optional<Far_Records> far = {}, std::optional<Zoom_Frames> curves = {},
                 std::optional<Scribble_Frames> scribble = {}) {
    std::printf("| %-46s | %-38s | %-25s | %-4s |\n", "what", "measured", "must reach", "met");
    std::printf("|%s|%s|%s|%s|\n", QByteArray(48, '-').data(), QByteArray(40, '-').data(), QByteArray(27, '-').data(),
                QByteArray(6, '-').data());
    for (const Figures& f : all) {
        const double ratio = f.frames.pan_ms / f.frames.bare_ms;
        row(qPrintable(QString("pan frame, %1 elements (%2 shapes shown)").arg(f.elements).arg(f.frames.shapes)),
            QString("%1, bare %2: %3x").arg(ms(f.frames.pan_ms), ms(f.frames.bare_ms)).arg(ratio, 0, 'f', 2),
            "at most 2x bare", ratio <= 2);
    }
    for (const Figures& f : all) {
        const struct {
            const char* name;
            double time;
        } drags[] = {
            {"wall", f.drags.wall}, {"corner", f.drags.corner}, {"door", f.drags.door}, {"rubber band", f.drags.band}};
        for (const auto& [name, time] : drags) {
            const double frames = time / f.drags.frame;
            row(qPrintable(QString("drag step, %1, %2 elements").arg(name).arg(f.elements)),
                QString("%1: %2 frames of %3").arg(ms(time)).arg(frames, 0, 'f', 2).arg(ms(f.drags.frame)),
                "at most 2 full frames", frames <= 2);
        }
    }
    const struct {
        const char* name;
        double Operations::*time;
    } operations[] = {{"open", &Operations::open},
                      {"save", &Operations::save},
                      {"change of scale", &Operations::scale},
                      {"change of scheme", &Operations::scheme},
                      {"DXF text", &Operations::dxf}};
    for (const auto& [name, time] : operations) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const double t = all[i].operations.*time;
            if (i == 0) {
                row(qPrintable(QString("%1, %2 elements").arg(name).arg(all[i].elements)), ms(t), "", {});
                continue;
            }
            const double growth = t / (all[i - 1].operations.*time);
            row(qPrintable(QString("%1, %2 elements").arg(name).arg(all[i].elements)),
                QString("%1: %2x the time").arg(ms(t)).arg(growth, 0, 'f', 1), "10x elements, <= 15x time",
                growth <= 15);
        }
    }
    for (const Figures& f : all) {
        row(qPrintable(QString("memory, %1 elements").arg(f.elements)),
            QString("%1 KB an element").arg(f.bytes_each / 1024, 0, 'f', 2), "at most 6 KB an element",
            f.bytes_each <= 6 * 1024);
    }
    // What Qt and the allocator keep after a close is the same for any plan; what a drawing kept would grow with it.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Figures& f = all[i];
        const double built = f.bytes_each * f.elements;
        const bool grows = i > 0 && f.left_after_close - all[i - 1].left_after_close >
                                        0.05 * (built - all[i - 1].bytes_each * all[i - 1].elements);
        row(qPrintable(QString("heap kept after closing, %1 elements").arg(f.elements)),
            QString("%1 KB of %2 KB").arg(f.left_after_close / 1024, 0, 'f', 0).arg(built / 1024, 0, 'f', 0),
            "grows < 5% of the plan", i > 0 ? std::optional(!grows) : std::nullopt);
    }
    if (taps)
        row("tap on a freehand line of 1,000,000 points",
            QString("first %1, then %2").arg(ms(taps->first_ms), ms(taps->later_ms)), "under 100 ms",
            taps->first_ms < 100 && taps->later_ms < 100);
    if (far)
        row("frame and tap, one record a million wide",
            QString("%1 (%2), a wall %3").arg(ms(far->worst_ms), far->worst, ms(far->ordinary_ms)),
            "under 2 s, aim 100 ms", far->worst_ms < 2000);
    if (curves)
        row("frame of 200 curves across the limits",
            QString("zoom 1 %1, zoom 3 %2: %3x")
                .arg(ms(curves->zoom_1_ms), ms(curves->zoom_3_ms))
                .arg(curves->zoom_3_ms / curves->zoom_1_ms, 0, 'f', 1),
            "zoom 3 <= 3x zoom 1", curves->zoom_3_ms <= 3 * curves->zoom_1_ms);
    if (scribble) {
        row("press frame, scribble of 400,000 points",
            QString("zoom 1 %1, zoom 3 %2").arg(ms(scribble->press.zoom_1_ms), ms(scribble->press.zoom_3_ms)),
            "under 2 s, aim 100 ms", std::max(scribble->press.zoom_1_ms, scribble->press.zoom_3_ms) < 2000);
        row("drag frame of it, with its highlight",
            QString("zoom 1 %1, zoom 3 %2").arg(ms(scribble->drag.zoom_1_ms), ms(scribble->drag.zoom_3_ms)),
            "under 2 s", std::max(scribble->drag.zoom_1_ms, scribble->drag.zoom_3_ms) < 2000);
    }
    row("start-up to first paint", QString("%1, empty Qt window %2").arg(ms(start.app_ms), ms(start.empty_ms)),
        "report", {});
    row("resident when empty",
        QString("%1 MB, empty Qt window %2 MB")
            .arg(start.resident_kb / 1024, 0, 'f', 1)
            .arg(start.empty_resident_kb / 1024, 0, 'f', 1),
        "report", {});
    row("CPU while idle for 5 s", ms(start.idle_cpu_ms), "report", {});
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--start-up")
        return child(argc, argv, argv[2]);
    if (argc == 2 && QByteArray(argv[1]) == "--idle")
        return child(argc, argv, "idle");

    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--figures") {
        std::printf("%s\n", figures_text(measure(QByteArray(argv[2]).toInt())).constData());
        return 0;
    }
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--dxf")
        return measure_dxf(QByteArray(argv[2]).toInt(), argc == 4 ? QString(argv[3]) : QString());
    if (argc == 2 && QByteArray(argv[1]) == "--taps") {
        print_table({}, {}, measure_stroke_taps(), {}, measure_far_curves(), measure_scribble());
        return 0;
    }
    if (argc == 2 && QByteArray(argv[1]) == "--far") {
        print_table({}, {}, {}, measure_far_records());
        return 0;
    }
    if (argc == 2) {
        std::fprintf(stderr, "measuring %s elements\n", argv[1]);
        print_table({measure(QByteArray(argv[1]).toInt())}, {}, {});
        return 0;
    }
    // Each plan in a process of its own, so that none is measured on a heap that the ones before it left behind; and
    // all of them three times over, so that a spell of load from elsewhere leaves the best measurement standing.
    const std::vector<int> sizes{200, 2'000, 20'000};
    std::vector<std::optional<Figures>> all(sizes.size());
    for (int round = 1; round <= 3; ++round)
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            std::fprintf(stderr, "measuring %d elements, round %d\n", sizes[i], round);
            const std::optional<Figures> figures =
                figures_from(run_child({"--figures", QString::number(sizes[i])}, -1));
            if (!figures) {
                std::fprintf(stderr, "the measurement of %d elements failed\n", sizes[i]);
                return 1;
            }
            all[i] = all[i] ? better(*all[i], *figures) : *figures;
        }
    std::vector<Figures> best;
    for (const std::optional<Figures>& figures : all)
        best.push_back(*figures);
    print_table(best, measure_start_up(), measure_stroke_taps(), measure_far_records(), measure_far_curves(),
                measure_scribble());
    return 0;
}
