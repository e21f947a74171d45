// A whole run of the application on a temporary folder, driven as the user drives it. Points are stage points.
#pragma once

#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Platform/display/Text_Node.h"
#include "Platform/network/Stand_In_Web.h"
#include "Velbrim_Ulvo.h"
#include "support/Scripted_Media.h"
#include "support/Scripted_Web.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);

class Running_App : public testing::Test {
protected:
    Running_App() { restart(); }

    /// A fresh run on the same folders.
    void restart(const Device& device = {}, QSize size = {1024, 768});
    /// A fresh run whose stage has not reported its size yet.
    void launch(const Device& device = {});
    Files::Locations locations() const;
    static Stage& stage() { return *Stage::stage; }

    void press(QPointF at);
    void move(QPointF to);
    /// Where the pointer is.
    void release();
    void release(QPointF at);
    void tap(QPointF at);
    /// In the middle of the node's bounds.
    void tap(const Node& node);
    /// Fails the test if no such text is shown.
    void tap_text(const QString& text);
    void double_tap(QPointF at);
    /// Press, two moves, release.
    void drag(QPointF from, QPointF to);
    void wait(Milliseconds time);

    static QPointF centre_of(const Node& node);
    /// The current drawing's live elements of one kind, in file order.
    template <class Kind>
    static std::vector<Kind*> elements_of() {
        std::vector<Kind*> found;
        for (Line* line : Drawing::current_drawing->lines)
            if (auto* element = dynamic_cast<Kind*>(line))
                found.push_back(element);
        return found;
    }
    /// The topmost visible node on the stage with exactly that text, or null.
    static Text_Node* find_text(const QString& text);
    static Color pixel(QPointF at);
    static void screenshot(const QString& path);

    Scripted_Camera camera;
    Scripted_Microphone microphone;
    Scripted_Samples output;
    Scripted_Library picture_library;
    /// What the next run has; a test may take a device away before it restarts.
    Media_Devices devices{&camera, &microphone, &output, &picture_library};

    std::vector<Sounds> sounds; ///< heard in this run
    QStringList notes;          ///< announced for the message box in this run
    QString feedback;           ///< last announced for the read-out
    Scripted_Web web;           ///< what this run asked of the server
    QList<QUrl> opened;         ///< folders and pages that the stand-in showed, through all runs
    bool desktop_opens = true;  ///< whether the desktop has a program for what the stand-in shows

    /// From now on each run is answered by the stand-in inside the program, not by `web`; then restarts.
    void use_stand_in(const QUrl& store = {});

private:
    struct Scripted_Output : Sound_Output {
        explicit Scripted_Output(std::vector<Sounds>& heard) : heard(heard) {}
        void play(const Clip& clip) override { heard.push_back(static_cast<Sounds>(&clip - sound_clips.data())); }
        std::vector<Sounds>& heard;
    };

    Scripted_Output sound_output_{sounds};
    QTemporaryDir folder_;
    QPointF pointer_;
    std::optional<Stand_In_Web> stand_in_; ///< outlives the run it answers
    std::optional<Velbrim_Ulvo> velbrim_;
};
