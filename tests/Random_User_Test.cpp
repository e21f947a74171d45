// A seeded user who presses, drags, double-taps, pinches, types and waits anywhere on the screen, undoes and redoes
// in bursts, and draws over what is there. Each undo and redo must give back the file that the stream had at that
// length, and nothing may change the file without a record; at the end of each run, undoing all and redoing all
// must give back the files the run began and ended with.
// VELBRIM_RANDOM_SEED is the first seed; VELBRIM_RANDOM_SEEDS runs that many (else VELBRIM_RANDOM_EVENTS / 500, at
// least 6), each of VELBRIM_RANDOM_LENGTH events (500), or else of as many as it takes to make VELBRIM_RANDOM_EDITS
// edits; VELBRIM_RANDOM_PLAN names a drawing file to begin each from.
#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Data/Open_Drawings.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Text_Editor.h"
#include "Platform/display/Text_Input.h"
#include "support/Running_App.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <map>
#include <random>

namespace {

class Random_User : public Running_App {
protected:
    std::mt19937 random;

    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    /// What the act under way did, for the trail.
    std::string last_act;

    QPointF noted(QPointF at) {
        last_act += " " + std::to_string(at.x()) + "," + std::to_string(at.y());
        return at;
    }

    /// Anywhere, but mostly where there is something to hit.
    QPointF place() { return noted(any_place()); }

    QPointF any_place() {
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

    /// An end of an element on the screen, else anywhere.
    QPointF end_of_a_line() {
        const auto& lines = Drawing::current_drawing->lines;
        if (lines.empty())
            return place();
        const Line& line = *lines[below(lines.size())];
        return noted(line.document.to_stage((below(2) ? line.s : line.e)->position()));
    }

    /// Several taps on undo, then on redo: the toolbar shows them whenever it shows.
    void burst() {
        for (const Button* button :
             {&static_cast<const Button&>(toolbar().undo_button), &static_cast<const Button&>(toolbar().redo_button)})
            for (int taps = below(6); taps > 0 && button->on_stage(); --taps)
                tap(*button);
    }

    /// From one end of an element to the other, or to an end of another: over it, or along a corner.
    void draw_over() {
        const QPointF from = end_of_a_line(), to = end_of_a_line();
        press(from);
        move((from + to) / 2);
        move(to);
        release();
    }

    /// Answers whether it was an edit: the current drawing's undo stream grew, and not by a redo.
    bool act() {
        const Drawing* drawing = Drawing::current_drawing;
        const std::size_t records = drawing->undo.kinds().size();
        const int choice = below(23);
        do_act(choice);
        return choice != 20 && Drawing::current_drawing == drawing && drawing->undo.kinds().size() > records;
    }

    /// The file of the current drawing at each length of its undo stream that an edit reached.
    std::map<std::size_t, std::vector<QJsonObject>> trail;
    const Drawing* trailed = nullptr;

    /// The label editor records what it changed only at DONE: until then the file is not the edit's.
    static bool editing_label() {
        return std::ranges::any_of(app().root.children(),
                                   [](const Node* node) { return dynamic_cast<const Text_Editor*>(node) != nullptr; });
    }

    /// Notes the file after an edit, and fails at the first act after which the file is not the one noted for the
    /// stream's length: an undo or redo that gave back another, or a change made with no record.
    void follow_trail(int act, std::size_t done_before, std::size_t added_before) {
        const Drawing* drawing = Drawing::current_drawing;
        const std::size_t records = drawing->undo.done();
        const std::vector<QJsonObject> now = file_records(*drawing);
        if (drawing != trailed) {
            trail = {{records, now}};
            trailed = drawing;
        } else if (drawing->undo.added() > added_before) {
            trail.erase(trail.upper_bound(std::min(done_before, records)), trail.end());
            if (!editing_label())
                trail[records] = now;
            return;
        }
        const auto noted = trail.find(records);
        if (noted != trail.end() && noted->second != now && !editing_label())
            ADD_FAILURE() << "act " << act << " (" << last_act << ") left " << records << " records and another file\n"
                          << differences(now, noted->second);
    }

    void do_act(int choice) {
        last_act = "choice " + std::to_string(choice);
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
        } else if (choice < 20) {
            wait(Milliseconds(below(3000)));
        } else if (choice < 21) {
            burst();
        } else {
            draw_over();
        }
    }

    static QString reread(const QString& text) {
        if (open_drawings().full())
            open_drawings().delete_drawing(*Drawing::current_drawing);
        load_remote_drawing("again.velbrim", text.toUtf8());
        return drawing_text(*Drawing::current_drawing);
    }

    /// The records of a drawing's file, less what of its header belongs to the view rather than to the edits.
    static std::vector<QJsonObject> file_records(const Drawing& drawing) {
        std::vector<QJsonObject> records = read_records(drawing_text(drawing).toUtf8()).records;
        for (QJsonObject& record : records)
            if (is_header(record))
                record = {{"scale", record["scale"]}};
        return records;
    }

    /// Record by record; of two records of one element, only the keys that differ.
    static std::string differences(const std::vector<QJsonObject>& got, const std::vector<QJsonObject>& wanted) {
        const auto text = [](const QJsonValue& value) {
            return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
        };
        std::string found;
        for (std::size_t i = 0; i < std::max(got.size(), wanted.size()); ++i) {
            const QJsonObject has = i < got.size() ? got[i] : QJsonObject(),
                              should = i < wanted.size() ? wanted[i] : QJsonObject();
            if (has == should)
                continue;
            found += "record " + std::to_string(i) + " " + has["name"].toString().toStdString();
            if (has["name"] != should["name"]) {
                found += " in place of " + should["name"].toString().toStdString() + "\n";
                continue;
            }
            QStringList keys = has.keys() + should.keys();
            keys.removeDuplicates();
            for (const QString& key : keys)
                if (has[key] != should[key])
                    found += " " + key.toStdString() + " " + text(has[key]) + " for " + text(should[key]);
            found += "\n";
        }
        return found;
    }

    /// Each drawing's file when its undo stream began, noted as it opens.
    std::map<const Drawing*, std::vector<QJsonObject>> first_files;

    void note_first_files() {
        first_files.clear();
        for (const auto& drawing : open_drawings().drawings())
            first_files[drawing.get()] = file_records(*drawing);
        // A drawing opened where one has closed may have its address, but not its trail.
        open_drawings().opened.listen([this](Drawing& drawing) {
            first_files[&drawing] = file_records(drawing);
            trailed = nullptr;
        });
        open_drawings().loaded.listen([this](Drawing& drawing) {
            first_files[&drawing] = file_records(drawing);
            trailed = nullptr;
        });
        open_drawings().closing.listen([this](Drawing& drawing) {
            first_files.erase(&drawing);
            trailed = nullptr;
        });
    }

    /// What stands open ends as the user ends it before reaching undo: the label editor, for one, records its changes
    /// only at DONE, and covers the toolbar until then.
    void close_what_is_open() {
        for (int closed = 0; closed < 4 && find_text("DONE"); ++closed)
            tap_text("DONE");
    }

    /// Undoing every record gives back the file the stream began with, and redoing them all the file it ended with.
    void expect_exact_replay() {
        Drawing& drawing = *Drawing::current_drawing;
        const std::vector<QJsonObject> last = file_records(drawing);
        const std::size_t records = drawing.undo.kinds().size();
        std::string kinds = "the records ";
        for (const Undo::Kind kind : drawing.undo.kinds())
            kinds += std::to_string(kind) + " ";
        SCOPED_TRACE(kinds);
        bool followed = trailed == &drawing;
        for (std::size_t i = 0; i < records; ++i) {
            const Undo::Kind kind = drawing.undo.kinds().back();
            drawing.undo.undo();
            const auto noted = trail.find(drawing.undo.done());
            if (followed && noted != trail.end() && noted->second != file_records(drawing)) {
                ADD_FAILURE() << "undoing record " << drawing.undo.done() + 1 << " of kind " << kind
                              << " gave another file\n"
                              << differences(file_records(drawing), noted->second);
                followed = false;
            }
        }
        ASSERT_TRUE(drawing.undo.kinds().empty());
        const std::vector<QJsonObject> first = file_records(drawing);
        const std::vector<QJsonObject>& begun = first_files.at(&drawing);
        EXPECT_TRUE(first == begun) << "after undoing all\n" << differences(first, begun);
        for (std::size_t i = 0; i < records; ++i)
            drawing.undo.redo();
        ASSERT_EQ(drawing.undo.kinds().size(), records);
        const std::vector<QJsonObject> again = file_records(drawing);
        EXPECT_TRUE(again == last) << "after redoing all\n" << differences(again, last);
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
    const int asked_length = qEnvironmentVariableIntValue("VELBRIM_RANDOM_LENGTH");
    const int edits = qEnvironmentVariableIntValue("VELBRIM_RANDOM_EDITS");
    const int length = asked_length > 0 || edits > 0 ? asked_length : 500;
    const int asked_seeds = qEnvironmentVariableIntValue("VELBRIM_RANDOM_SEEDS");
    const int seeds = asked_seeds > 0
                          ? asked_seeds
                          : std::max(qEnvironmentVariableIntValue("VELBRIM_RANDOM_EVENTS") / std::max(length, 1), 6);
    const int first_seed = qEnvironmentVariableIntValue("VELBRIM_RANDOM_SEED");
    QFile plan_file(qEnvironmentVariable("VELBRIM_RANDOM_PLAN"));
    const QByteArray plan = plan_file.open(QIODevice::ReadOnly) ? plan_file.readAll() : QByteArray();
    for (int seed = first_seed; seed < first_seed + seeds && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.seed(seed);
        restart();
        if (!plan.isEmpty())
            load_remote_drawing("plan.velbrim", plan);
        note_first_files();
        trailed = nullptr;
        follow_trail(-1, 0, 0);
        for (int i = 0, made = 0; (edits > 0 ? made < edits : i < length) && !HasFailure(); ++i) {
            const Undo& undo = Drawing::current_drawing->undo;
            const std::size_t done = undo.done(), added = undo.added();
            made += act();
            follow_trail(i, done, added);
        }
        close_what_is_open();
        stage().snapshot();
        expect_exact_replay();
        expect_work_survives();
    }
}

} // namespace
