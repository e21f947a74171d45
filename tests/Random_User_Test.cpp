// A seeded user who presses, drags, double-taps, pinches, types and waits anywhere on the screen.
// VELBRIM_RANDOM_EVENTS and VELBRIM_RANDOM_SEED make the run longer, or another one.
#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Data/Open_Drawings.h"
#include "Interface/Shelf.h"
#include "Platform/display/Text_Input.h"
#include "support/Running_App.h"

#include <random>

namespace {

class Random_User : public Running_App {
protected:
    std::mt19937 random;

    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    /// Anywhere, but mostly where there is something to hit.
    QPointF place() {
        const auto widgets = Shelf::shelf->children();
        const auto& lines = Drawing::current_drawing->lines;
        const int choice = below(10);
        if (choice < 4 && !widgets.empty()) {
            const Node& widget = *widgets[below(widgets.size())];
            const QRectF box = widget.bounds();
            return widget.to_stage(box.topLeft() + QPointF(box.width() * below(100), box.height() * below(100)) / 100);
        }
        if (choice < 7 && !lines.empty()) {
            const Line& line = *lines[below(lines.size())];
            const QPointF at =
                line.document.to_stage(QLineF(line.s->position(), line.e->position()).pointAt(below(3) / 2.0));
            if (QRectF({0, 0}, stage().size()).contains(at))
                return at;
        }
        return QPointF(below(10240), below(7680)) / 10;
    }

    void type() {
        const char* texts[] = {"", "plan", "a@example.org", "../up", "{\"é\"}\nnext"};
        for (Text_Input* input : stage().text_inputs())
            input->set_text(texts[below(std::size(texts))]);
        for (const char* label : {"OK", "DONE", "Done", "CANCEL"})
            if (find_text(label) && below(3) > 0)
                return tap_text(label);
    }

    void act() {
        const int choice = below(20);
        if (choice < 7) {
            tap(place());
        } else if (choice < 10) {
            double_tap(place());
        } else if (choice < 16) {
            press(place());
            for (int moves = below(4); moves > 0; --moves) {
                move(place());
                wait(below(3) == 0 ? 1100ms : 20ms);
            }
            release();
        } else if (choice < 17) {
            stage().pinch_by(0.6 + below(10) * 0.1);
        } else if (choice < 19) {
            type();
        } else {
            wait(Milliseconds(below(3000)));
        }
    }

    static QString reread(const QString& text) {
        if (open_drawings().full())
            open_drawings().delete_drawing(*Drawing::current_drawing);
        load_remote_drawing("again.velbrim", text.toUtf8());
        return drawing_text(*Drawing::current_drawing);
    }

    void expect_work_survives() {
        const QString text = drawing_text(*Drawing::current_drawing);
        const std::size_t elements = Drawing::current_drawing->lines.size();
        ASSERT_EQ(read_records(text.toUtf8()).skipped, 0) << text.toStdString();
        const QString once = reread(text);
        EXPECT_EQ(Drawing::current_drawing->lines.size(), elements);
        EXPECT_EQ(reread(once).split('{'), once.split('{'));
    }
};

TEST_F(Random_User, BreaksNothingAndLosesNothing) {
    constexpr int EVENTS_A_RUN = 500;
    const int events = std::max(qEnvironmentVariableIntValue("VELBRIM_RANDOM_EVENTS"), 6 * EVENTS_A_RUN);
    const int first_seed = qEnvironmentVariableIntValue("VELBRIM_RANDOM_SEED");
    for (int seed = first_seed; seed < first_seed + events / EVENTS_A_RUN && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.seed(seed);
        restart();
        for (int i = 0; i < EVENTS_A_RUN; ++i)
            act();
        stage().snapshot();
        expect_work_survives();
    }
}

} // namespace
