/*
 * Drives buttons, entry boxes, question panels, the shelf and the read-out with simulated pointer
 * gestures and simulated waiting. Widgets under test are put on the shelf, and their signals and
 * answers are written to `log` in the order they arrive. Comparing the whole log therefore shows
 * missing, surplus and misplaced calls alike.
 */
#include "Interface/Feedback_Field.h"
#include "Interface/Shelf.h"
#include "Interface/boxes/Choice_Panel.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/buttons/Stepper_Button.h"
#include "support/Running_App.h"

using testing::ElementsAre;

namespace {

struct Controls : Running_App {
    /// Shows one widget on a panel of its own.
    static void shelve(Node& widget) {
        Shelf::shelf->draw_shelf({0, 400, 300, 100});
        Shelf::shelf->add(widget, {10, 10});
    }
    auto record(const QString& entry) {
        // Takes and ignores whatever arguments a signal passes, so one recorder fits them all. The
        // entry is captured by copy because the callback runs after record has returned.
        return [this, entry](auto&&...) { log << entry; };
    }
    Entry_Box::Answer record_answer() {
        return [this](const QString& text) { log << text; };
    }

    QStringList log;
};

TEST_F(Controls, RadioPressReleasesOnlyItsOwnGroup) {
    Mini_Radio_Button light("Light", Radio_Group::background), dark("Dark", Radio_Group::background);
    Mini_Radio_Button large("Large", Radio_Group::sheet_size);
    dark.set_is_down(true);
    large.set_is_down(true);
    // Logs the state at the moment of each signal. The first one still finds the button up, the
    // second finds it down, and moving the pointer away adds no third.
    light.button_state.listen([&] { log << (light.is_down() ? "down" : "up"); });
    shelve(light);
    tap(light);
    move({0, 0});
    EXPECT_THAT(log, ElementsAre("up", "down"));
    EXPECT_TRUE(light.down_shape.visible());
    EXPECT_FALSE(dark.is_down() || dark.down_shape.visible());
    EXPECT_TRUE(large.is_down());
    EXPECT_THAT(sounds, ElementsAre(Sounds::radio_1));
}

TEST_F(Controls, PlateLabelsStayCentredOnTheirPlatesWhenRelabelled) {
    OK_Button ok;
    Load_Original_Button load_original;
    const std::tuple<Plate<Button>&, QString, double> plates[] = {{ok, "OK", 17}, {load_original, "LOAD ORIGINAL", 16}};
    for (auto& [plate, text, middle] : plates) {
        shelve(plate);
        for (const QString& label : {text, QString("AGAIN")}) {
            plate.set_label(label);
            const Text_Node* field = find_text(label);
            ASSERT_NE(field, nullptr);
            // The difference of the two origins on the stage moves the label's box into the
            // plate's coordinates, where the expected centre is given.
            const QRectF box = field->bounds().translated(field->to_stage({}) - plate.to_stage({}));
            EXPECT_EQ(box.center(), QPointF(66, middle)) << label.toStdString();
        }
    }
}

TEST_F(Controls, StepperTellsATapFromAHold) {
    Plus_Button plus;
    plus.tapped.listen(record("tap"));
    plus.held.listen(record("hold"));
    shelve(plus);
    // The limit itself counts as a hold: 999 ms is a tap, 1000 ms is not. The release after a hold
    // adds no tap, and the third press shows that the hold is not remembered.
    for (const Milliseconds time : {999ms, 1000ms, 999ms}) {
        press(centre_of(plus));
        wait(time);
        release();
    }
    press(centre_of(plus));
    move({0, 700}); // sliding off is a tap
    wait(2000ms);
    EXPECT_THAT(log, ElementsAre("tap", "hold", "tap", "tap"));
    EXPECT_FALSE(plus.is_down());
}

TEST_F(Controls, SecondMessageReplacesTheFirst) {
    app().note.emit("first");
    app().note.emit("second");
    EXPECT_FALSE(find_text("first"));
    EXPECT_TRUE(find_text("second"));
    tap_text("OK");
    EXPECT_FALSE(find_text("second"));
}

TEST_F(Controls, AnswerReachesOnlyTheQuestionOnShow) {
    Choice_Panel box;
    box.show("Delete?", record("deleted"), record("kept"));
    tap_text("CANCEL");
    box.show("Replaced?", record("replaced"));
    // This answer opens a new question from inside the old one. The box must stay open with the
    // new answer in place, so that the second OK logs "cleared".
    box.show("Clear?", [&] { box.show("Sure?", record("cleared")); });
    tap_text("OK");
    tap_text("OK");
    EXPECT_THAT(log, ElementsAre("kept", "cleared"));
    EXPECT_FALSE(box.shown());
}

TEST_F(Controls, FileNameBoxHoldsThePanelAreaUntilItCloses) {
    // Its label is not "OK", so tap_text("OK") below can only mean the plate of the box.
    OK_Button widget("widget");
    widget.events().press.listen(record("pressed"));
    shelve(widget);
    auto& box = *Filename_Input_Panel::filename_input_panel;
    box.show("a.velbrim", "Enter a file name", record("cancelled request"));
    EXPECT_EQ(box.input.text(), "");
    tap(widget);
    tap_text("CANCEL");
    prefs().touch_screen = true;
    // Confirmed without typing, the offered name loses its extension wherever it occurs and gets
    // one at the end: a.velbrim.b.velbrim is answered as a.b.velbrim.
    box.show("a.velbrim.b.velbrim", "Enter a file name", record_answer());
    tap_text("OK");
    tap(widget);
    EXPECT_THAT(log, ElementsAre("a.b.velbrim", "pressed"));
}

TEST_F(Controls, EmailBoxTakesOnlyValidAddresses) {
    auto& box = *Email_Input_Panel::email_input_panel;
    // The first two are accepted. The others each break one rule, such as a single letter before
    // the last dot, a missing dot, a second @, or a space or line break around an otherwise valid
    // address.
    for (const char* address : {"a@bc.de", "A.b-c_1@X-y.Co.UK", "a@b.de", "a@bcde", "a@b@cd.ef", " a@bc.de",
                                "a@bc.de\n", "a@bc.d1", "é@bc.de", "a@-b.de", ""}) {
        box.show("Enter your email address", record_answer());
        box.input.set_text(address);
        tap_text("OK");
    }
    EXPECT_THAT(log, ElementsAre("a@bc.de", "A.b-c_1@X-y.Co.UK"));
    EXPECT_TRUE(find_text("Not a valid email. Enter a valid email address"));

    const QPointF plate = box.ok_button.to_stage({10, 17}), away = box.to_stage({5, 5});
    box.show("Enter your email address", record_answer());
    // The colour is sampled with the pointer off the plate both times, so hovering cannot make a
    // difference.
    move(away);
    const Color up = pixel(plate);
    box.input.set_text("nobody");
    tap(box.ok_button);
    move(away);
    EXPECT_EQ(pixel(plate), up) << "a refused OK does not stay pressed";
}

TEST_F(Controls, PanelKeepsItsOwnGesturesButLetsACanvasDragEnd) {
    Shelf::shelf->draw_shelf({0, 400, 300, 100});
    const QPointF on_panel = centre_of(*Shelf::shelf);
    Connections listening;
    listening += stage().events().press.connect(record("press"));
    listening += stage().events().release.connect(record("release"));
    tap(on_panel);
    EXPECT_TRUE(log.empty());
    // Starts on the canvas, above the panel's top edge at 400, and ends on the panel. The stage
    // must still hear the release or the drag would never finish.
    drag({50, 300}, on_panel);
    EXPECT_THAT(log, ElementsAre("press", "release"));
}

TEST_F(Controls, PanelWiderThanTheScreenIsSqueezed) {
    Shelf& shelf = *Shelf::shelf;
    shelf.draw_shelf({0, 0, 2048, 100}, Shelf::Placement::right);
    // Only the width is squeezed, 2048 to 1024; the height stays 100.
    EXPECT_EQ(shelf.to_stage({2048, 100}), QPointF(1024, 100));
    shelf.draw_shelf({0, 5, 147, 100}, Shelf::Placement::right);
    // At its own size again, the panel starts at 1024 - 147 = 877, so its x of 100 lies at 977.
    EXPECT_EQ(shelf.to_stage({100, 0}), QPointF(977, 5));
}

TEST_F(Controls, ReadOutFadesFourSecondsAfterTheLastText) {
    const Feedback_Field& field = *Feedback_Field::feedback;
    app().feedback.emit("one");
    wait(3900ms);
    EXPECT_NEAR(field.alpha(), 0.4, 1e-9);
    // A new text restores full opacity and starts the four seconds afresh; otherwise the read-out
    // would vanish 100 ms from here.
    app().feedback.emit("two");
    EXPECT_EQ(field.alpha(), 1);
    wait(3999ms);
    EXPECT_TRUE(field.on_stage());
    wait(1ms);
    EXPECT_FALSE(field.on_stage());
}

} // namespace
