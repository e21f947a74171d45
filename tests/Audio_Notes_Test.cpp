/*
 * Drives voice notes from the recorder box to the saved drawing and back, with taps, a scripted
 * microphone and a scripted output. The fixture's helpers build on one another: record_note()
 * opens the recorder, feeds it whole seconds and presses Done, and save_as() and load_drawing()
 * then take the note through storage. Samples arrive only when a test calls microphone.delivery,
 * and a sound in output.sounds advances only when a test pulls it. The list called notes holds the
 * message texts shown to the user, while notes_in_plan() gives the voice notes of the current
 * drawing.
 */
#include "Actions/Drawing_Files.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Audio.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Audio_Panel.h"
#include "Platform/Numbers.h"
#include "Platform/media/Deflate.h"
#include "support/Running_App.h"

#include <QRegularExpression>

#include <QJsonDocument>
#include <QtEndian>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stored samples: `count` of them, the n-th of value n / 1000.
QByteArray samples(int count, int from = 0) {
    QByteArray bytes;
    for (int n = from; n < from + count; ++n) {
        const float value = float(n) / 1000;
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        // A sample is stored as a four-byte big-endian float, so a take can be compared with this
        // byte for byte.
        bits = qToBigEndian(bits);
        bytes.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
    return bytes;
}

class Audio_Notes : public Running_App {
protected:
    static Drawing& plan() { return *Drawing::current_drawing; }
    static Audio_Panel& box() { return *Audio_Panel::audio_panel; }
    static std::vector<Audio*> notes_in_plan() { return elements_of<Audio>(); }
    /// Private storage, without the records that start-up keeps there.
    static QStringList media_files() {
        return Files::files->list(Folder::storage).filter(QRegularExpression("^(?!UID_|NUMBER_OF_STARTS\\.|RATED\\.)"));
    }

    void open_recorder() {
        tap(toolbar().camera_button);
        tap_text("Audio Annotation");
    }
    /// One second of microphone input, then the recorder's tick.
    void hear_second(int from = 0) {
        // The delivery is set only while a take runs, so this also checks that recording has not
        // stopped early. A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(microphone.delivery);
        microphone.delivery(samples(Microphone::RATE, from), 0.5);
        wait(1000ms);
    }
    Audio& record_note(int seconds) {
        open_recorder();
        tap(box().record_button);
        // Each second starts where the last one ended, so a note of two seconds equals samples(2 *
        // RATE) as a whole. A lost, repeated or swapped second would show.
        for (int second = 0; second < seconds; ++second)
            hear_second(second * Microphone::RATE);
        tap(box().done_button);
        return *notes_in_plan().back();
    }
    // Toggles: a double tap on a silent note starts it, and one on a playing note stops it.
    void play(Audio& note) { double_tap(centre_of(note.hit_area)); }
    static void save_as(const QString& name) {
        plan().name = name;
        ASSERT_TRUE(write_drawing(plan()));
        // The panel is hidden so that a message from the save cannot stand in the way of the taps
        // that follow.
        Note_Panel::note_panel->hide();
    }
};

TEST_F(Audio_Notes, ThePaletteOpensTheRecorderAndDonePlacesTheTakeUnderTheCentreAsOneUndoStep) {
    open_recorder();
    EXPECT_TRUE(box().shown());
    EXPECT_TRUE(toolbar().audio_button.show);
    EXPECT_TRUE(toolbar().audio_button.on_stage());
    EXPECT_FALSE(toolbar().camera_button.on_stage());
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    EXPECT_EQ(box().label.text(), "Ready\t");

    tap(box().record_button);
    EXPECT_EQ(box().label.text(), "Recording\t");
    EXPECT_EQ(box().label.font_format().color, 0xFF0000u);
    EXPECT_TRUE(box().record_button.is_down());
    hear_second();
    hear_second(Microphone::RATE);
    // Worked out before Done is pressed, from the middle of a 1024 x 768 stage, and cut to whole
    // units as the note's start is.
    const QPoint centre = cut(plan().from_stage({512, 384}));
    tap(box().done_button);
    EXPECT_FALSE(box().shown());
    // Done was pressed while the take was still running, so it must also have stopped the
    // microphone.
    EXPECT_FALSE(microphone.delivery);

    ASSERT_EQ(notes_in_plan().size(), 1);
    Audio& note = *notes_in_plan()[0];
    EXPECT_EQ(note.s->position(), QPointF(centre));
    EXPECT_EQ(note.e->position(), QPointF(centre + QPoint(102, 0)));
    EXPECT_EQ(*note.recording, samples(2 * Microphone::RATE));
    EXPECT_TRUE(note.is_selected);
    EXPECT_THAT(plan().undo.kinds(), ElementsAre(Undo::RECORD_AUDIO));
    ASSERT_TRUE(plan().undo.undo());
    EXPECT_THAT(notes_in_plan(), IsEmpty());
    ASSERT_TRUE(plan().undo.redo());
    EXPECT_TRUE(notes_in_plan().at(0)->is_selected);

    // Done without a take, and Done after a new opening emptied the last take, make no note.
    open_recorder();
    // The recorder was opened again but nothing was recorded, so the count stays at the one note
    // that redo brought back.
    tap(box().done_button);
    EXPECT_EQ(notes_in_plan().size(), 1);

    // CANCEL leaves the slot as it was; the audio button's press closes the box for the palette; the camera puts
    // its button back in the slot.
    tap(toolbar().audio_button);
    tap_text("CANCEL");
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    EXPECT_TRUE(toolbar().select_button.is_down());
    EXPECT_TRUE(toolbar().audio_button.on_stage());
    open_recorder();
    tap(toolbar().audio_button);
    EXPECT_FALSE(box().shown());
    tap_text("Camera Annotation");
    EXPECT_FALSE(toolbar().audio_button.show);
    EXPECT_TRUE(toolbar().camera_button.on_stage());
}

// The check inside hear_second() makes the loop prove both sides of the limit: the 61st call still
// finds the microphone delivering, so 60 ticks have not ended the take, and after that call it is
// gone. All 61 seconds are kept, 61 * 11025 * 4 = 2,690,100 bytes.
TEST_F(Audio_Notes, ATakeStopsByItselfOnTheSixtyFirstTick) {
    open_recorder();
    tap(box().record_button);
    for (int second = 0; second < 61; ++second)
        hear_second();
    EXPECT_FALSE(microphone.delivery);
    EXPECT_FALSE(box().is_recording());
    EXPECT_EQ(box().label.text(), "Ready\t");
    EXPECT_EQ(box().take().size(), 61 * 11025 * 4);
    EXPECT_TRUE(box().length_bar.bounds().isEmpty());
}

TEST_F(Audio_Notes, TheBoxPlaysEachSampleForFourFramesAndRecordOrPlayInterrupt) {
    open_recorder();
    tap(box().record_button);
    // 3000 samples become 12,000 frames, more than one block of 2048, so the playback has to
    // continue over several pulls.
    microphone.delivery(samples(3000), 0.1);
    tap(box().play_button); // stops the take and plays it from its start
    EXPECT_FALSE(microphone.delivery);
    ASSERT_EQ(output.sounds.size(), 1);
    EXPECT_EQ(output.sounds.front().block, 2048);
    EXPECT_EQ(box().label.text(), "Playing");
    const std::vector<float> frames = output.pull(output.sounds.front());
    ASSERT_EQ(frames.size(), 2 * 2048);
    for (std::size_t frame = 0; frame < 2048; ++frame) {
        // The integer division repeats each sample: frames 0 to 3 carry sample 0, frames 4 to 7
        // sample 1, and frame 2047 sample 511, which is 0.511. The two channels are interleaved
        // and equal.
        ASSERT_EQ(frames[2 * frame], float(frame / 4) / 1000);
        ASSERT_EQ(frames[2 * frame + 1], frames[2 * frame]);
    }
    // The first block is already gone, so 12,000 - 2048 = 9952 frames remain, of two floats each.
    // Reaching the end takes the sound off the output and lets the button up.
    EXPECT_EQ(output.play_out(output.sounds.front()).size(), 2 * (4 * 3000 - 2048));
    EXPECT_THAT(output.sounds, IsEmpty());
    EXPECT_FALSE(box().play_button.is_down());
    EXPECT_EQ(box().label.text(), "Ready\t");

    tap(box().play_button);
    tap(box().record_button); // stops the playback and starts a new take
    EXPECT_THAT(output.sounds, IsEmpty());
    EXPECT_TRUE(box().is_recording());
    EXPECT_TRUE(box().take().isEmpty());
}

TEST_F(Audio_Notes, APlaybackIntoTheSixtyFirstTickPlaysOnButTheBoxReturnsToReady) {
    open_recorder();
    tap(box().record_button);
    // 62 seconds arrive at once, so the playback is longer than the 61 ticks that the box counts.
    // The clock moves the label, but only pulling ends the sound and releases the button.
    microphone.delivery(samples(62 * Microphone::RATE), 0.1);
    tap(box().play_button);
    wait(61s);
    EXPECT_EQ(box().label.text(), "Ready\t");
    ASSERT_EQ(output.sounds.size(), 1);
    EXPECT_TRUE(box().play_button.is_down());
    output.play_out(output.sounds.front());
    EXPECT_FALSE(box().play_button.is_down());
}

TEST_F(Audio_Notes, ANoteTogglesPlayingAndTintsTheToolbarButton) {
    Audio& note = record_note(1);
    play(note);
    ASSERT_EQ(output.sounds.size(), 1);
    // A note plays in larger blocks than the recorder box, which uses 2048.
    EXPECT_EQ(output.sounds.front().block, 8192);
    EXPECT_TRUE(note.is_playing());
    play(note);
    EXPECT_FALSE(note.is_playing());
    EXPECT_THAT(output.sounds, IsEmpty());

    play(note);
    EXPECT_TRUE(note.is_playing());
    // The mask keeps red and blue, so zero means that the pixel has neither, as in pure green.
    const auto green = [](QPointF at) { return pixel(at) & 0xFF00FF; };
    EXPECT_EQ(green(centre_of(note.hit_area)), 0u);
    EXPECT_EQ(green(centre_of(toolbar().audio_button)), 0u);
    EXPECT_EQ(output.play_out(output.sounds.front()).size(), 2 * 4 * Microphone::RATE);
    EXPECT_FALSE(note.is_playing());
    EXPECT_NE(green(centre_of(note.hit_area)), 0u);

    // A note that is cleared away with its drawing stops, and takes the colour off the toolbar.
    play(note);
    open_drawings().clear_drawing(plan());
    // The event is ended by hand, because the drawing was cleared by a direct call and not by a
    // tap.
    Clock::clock->end_event();
    EXPECT_THAT(output.sounds, IsEmpty());
    EXPECT_NE(green(centre_of(toolbar().audio_button)), 0u);
}

TEST_F(Audio_Notes, SavingStoresTheSamplesOnceAndANoteReadBackLoadsThemOnItsFirstPlay) {
    Audio& note = record_note(2);
    note.lock();
    save_as("voice.velbrim");
    ASSERT_EQ(media_files().size(), 1);
    const QString stored = media_files()[0];
    EXPECT_EQ(note.audio_file_name, stored);
    EXPECT_EQ(Deflate::inflate(*Files::files->read(Folder::storage, stored)), samples(2 * Microphone::RATE));
    // The stored file is swapped for a shorter recording as a marker. If the second save wrote the
    // samples again, the two seconds would be back; the later playback relies on the marker too.
    ASSERT_TRUE(Files::files->write(Folder::storage, stored, Deflate::compress(samples(100))));
    save_as("voice.velbrim");
    EXPECT_EQ(Deflate::inflate(*Files::files->read(Folder::storage, stored)), samples(100)); // not written again

    ASSERT_TRUE(clone_current_element(20));
    EXPECT_EQ(notes_in_plan().at(1)->audio_file_name, stored);

    ASSERT_TRUE(load_drawing("voice.velbrim"));
    // The clone was made after the last save, so the file holds one note.
    ASSERT_EQ(notes_in_plan().size(), 1);
    Audio& read = *notes_in_plan()[0];
    EXPECT_TRUE(read.is_locked);
    // Reading a drawing leaves the samples in storage; they are fetched at the first play.
    EXPECT_FALSE(read.recording);
    EXPECT_FALSE(read.has_unsaved_media());
    play(read);
    ASSERT_TRUE(read.recording);
    EXPECT_EQ(*read.recording, samples(100));
    EXPECT_EQ(output.play_out(output.sounds.front()).size(), 2 * 4 * 100);
}

TEST_F(Audio_Notes, MissingOrDamagedMediaAndNamesLeavingTheFolderPlayNothing) {
    Audio& note = record_note(1);
    save_as("voice.velbrim");
    const QString record = QString::fromUtf8(*Files::files->read(Folder::documents, "voice.velbrim"));
    // Opens a copy of the saved drawing whose note names another media file, then double-taps that
    // note. The messages are cleared after loading, so what is left in the list comes from the
    // attempt to play.
    const auto open_naming = [&](const QString& media_name) {
        QString text = record;
        text.replace(note.audio_file_name, media_name);
        ASSERT_TRUE(load_remote_drawing("copy.velbrim", text.toUtf8()));
        notes.clear();
        play(*notes_in_plan().at(0));
    };

    open_naming("absent");
    EXPECT_FALSE(notes_in_plan()[0]->recording);
    ASSERT_TRUE(Files::files->write(Folder::storage, "absent", Deflate::compress(samples(10))));
    play(*notes_in_plan()[0]); // the next double tap tries again
    ASSERT_TRUE(notes_in_plan()[0]->recording);
    EXPECT_EQ(*notes_in_plan()[0]->recording, samples(10));
    play(*notes_in_plan()[0]); // stops it

    ASSERT_TRUE(Files::files->write(Folder::storage, "damaged", "not deflate"));
    open_naming("damaged");
    EXPECT_FALSE(notes_in_plan()[0]->recording);
    EXPECT_THAT(notes, ElementsAre("The recording could not be read:\ndamaged"));
    Note_Panel::note_panel->hide();

    // This file holds a good recording, so damaged data cannot be the reason that nothing plays.
    ASSERT_TRUE(Files::files->write(Folder::documents, "outside", Deflate::compress(samples(10))));
    open_naming("../documents/outside");
    EXPECT_FALSE(notes_in_plan()[0]->recording);
    EXPECT_THAT(output.sounds, IsEmpty());
}

TEST_F(Audio_Notes, NotesOfOneFileShareOneCopyOfItsSamplesAndFreeItWhenTheyStop) {
    record_note(1);
    save_as("voice.velbrim");
    ASSERT_TRUE(clone_current_element(20));
    // The second save puts the clone into the file as well, so the drawing read back has two notes
    // naming the same media file.
    save_as("voice.velbrim");
    ASSERT_TRUE(load_drawing("voice.velbrim"));
    ASSERT_EQ(notes_in_plan().size(), 2);
    Audio &first = *notes_in_plan()[0], &second = *notes_in_plan()[1];
    play(first);
    play(second);
    ASSERT_TRUE(first.is_playing() && second.is_playing());
    ASSERT_TRUE(first.recording);
    // This compares the pointers, not the bytes: both notes must hold the very same copy.
    EXPECT_EQ(first.recording, second.recording);
    EXPECT_EQ(*first.recording, samples(Microphone::RATE));
    // A weak pointer shows when the last note lets go of the samples without keeping them alive
    // itself.
    const std::weak_ptr<const QByteArray> samples_held = first.recording;

    play(first);
    EXPECT_FALSE(first.recording);
    EXPECT_FALSE(samples_held.expired()) << "the other note still plays them";
    // The first note's sound has been removed by its stop, so the front one is the second note's.
    output.play_out(output.sounds.front());
    EXPECT_FALSE(second.is_playing());
    EXPECT_FALSE(second.recording);
    EXPECT_TRUE(samples_held.expired());

    // The take of a note not yet stored is its only copy, so it stays; once stored, it too goes at the stop.
    Audio& taken = record_note(1);
    play(taken);
    output.play_out(output.sounds.front());
    EXPECT_TRUE(taken.recording);
    save_as("taken.velbrim");
    play(taken);
    output.play_out(output.sounds.front());
    EXPECT_FALSE(taken.recording);
    // The samples were let go at the last stop, so this play has to read them from storage again.
    play(taken);
    EXPECT_TRUE(taken.is_playing());
}

TEST_F(Audio_Notes, AStoredRecordingLongerThanTheLongestIsRefusedAndOneJustThatLongPlays) {
    record_note(1);
    save_as("voice.velbrim");
    Audio& note = *notes_in_plan()[0];
    const QString stored = note.audio_file_name;
    notes.clear();
    // Four bytes are one sample, so this is the smallest whole-sample length over the limit. The
    // limit applies to the unpacked size; these zeros pack into far less.
    ASSERT_TRUE(Files::files->write(Folder::storage, stored, Deflate::compress(QByteArray(LONGEST_RECORDING + 4, 0))));
    ASSERT_TRUE(load_drawing("voice.velbrim"));
    Audio& read = *notes_in_plan()[0];
    play(read);
    EXPECT_FALSE(read.is_playing());
    EXPECT_FALSE(read.recording);
    EXPECT_THAT(notes, ElementsAre("The recording is longer than a note can play:\n" + stored));
    Note_Panel::note_panel->hide();

    ASSERT_TRUE(Files::files->write(Folder::storage, stored, Deflate::compress(QByteArray(LONGEST_RECORDING, 0))));
    // The same note is tried again without reloading the drawing: a refusal must not be remembered
    // once the file can be played.
    play(read);
    EXPECT_TRUE(read.is_playing());
}

TEST_F(Audio_Notes, ATakeStopsAtTheLongestRecordingAndItsNoteOpensAgain) {
    open_recorder();
    tap(box().record_button);
    notes.clear();
    // A microphone that delivers faster than the clock runs reaches the longest length before the 61st tick.
    microphone.delivery(samples(LONGEST_RECORDING / 4 - 10), 0.5);
    Clock::clock->end_event();
    EXPECT_TRUE(box().is_recording());
    microphone.delivery(samples(30), 0.5);
    Clock::clock->end_event();
    EXPECT_FALSE(box().is_recording());
    EXPECT_FALSE(microphone.delivery);
    EXPECT_THAT(notes, ElementsAre("The recording has reached its longest length."));
    EXPECT_EQ(box().take().size(), LONGEST_RECORDING);
    Note_Panel::note_panel->hide();
    tap(box().done_button);

    save_as("long.velbrim");
    // The recorder and the reader must agree on the limit. If the reader refused a take of exactly
    // this length, a note could be recorded and saved but never played again.
    ASSERT_TRUE(load_drawing("long.velbrim"));
    play(*notes_in_plan()[0]);
    EXPECT_TRUE(notes_in_plan()[0]->is_playing());
}

TEST_F(Audio_Notes, WithoutAMicrophoneRecordSaysSoAndDoneMakesNoNote) {
    devices.microphone = nullptr;
    // A run is given its devices when it is made, so the missing microphone takes effect only
    // after a restart.
    restart();
    open_recorder();
    tap(box().record_button);
    EXPECT_THAT(notes, ElementsAre("Recording not supported on this device"));
    Note_Panel::note_panel->hide();
    tap(box().play_button);
    EXPECT_THAT(output.sounds, IsEmpty());
    tap(box().done_button);
    EXPECT_THAT(notes_in_plan(), IsEmpty());
}

TEST_F(Audio_Notes, SavingWarnsOfUnstoredNotesAndQuickSaveLeavesThemOut) {
    Audio& kept = record_note(1);
    save_as("walk.velbrim");
    record_note(1);
    // A quick save succeeds without the second note, whose samples are not in storage yet. The
    // drawing therefore still counts as unsaved, and reading it back gives only the first note.
    ASSERT_TRUE(quick_save(plan()));
    EXPECT_FALSE(plan().saved);
    ASSERT_TRUE(load_drawing("walk.velbrim"));
    ASSERT_EQ(notes_in_plan().size(), 1);
    EXPECT_EQ(notes_in_plan()[0]->audio_file_name, kept.audio_file_name);
}

} // namespace
