// The boxes that take one line of text. While one is open the panel area's widgets do not react.
#pragma once

#include "Interface/boxes/Box.h"
#include "Platform/display/Text_Input.h"

class Entry_Box : public Box {
public:
    /// Gets the typed text after the box has closed. A cancelled request is forgotten.
    using Answer = std::function<void(const QString&)>;

    Text_Input input;

protected:
    Entry_Box();

    void ask(const QString& text, Answer on_ok);
    void accept();
    void close();

private:
    Answer on_ok_;
};

/// Asks for the name of a drawing's file. Every text is accepted.
class Filename_Input_Panel : public Entry_Box {
public:
    static inline Filename_Input_Panel* filename_input_panel = nullptr;

    Filename_Input_Panel();

    /// On a touch screen `filename` is proposed, without its extension.
    void show(const QString& filename, const QString& text, Answer on_ok);

    OK_Button ok_button, cancel_button{"CANCEL"};

private:
    Handle<Filename_Input_Panel> handle_{filename_input_panel, this};
};

/// Asks for the name of a custom symbol. There is no CANCEL, and `input` keeps its text until the owner sets it.
class Text_Input_Panel : public Entry_Box {
public:
    Text_Input_Panel();

    void show(const QString& text, Answer on_ok) { ask(text, std::move(on_ok)); }

    OK_Button ok_button;
};

/// Asks for an e-mail address, and stays open until it gets a valid one or is cancelled.
class Email_Input_Panel : public Entry_Box {
public:
    static inline Email_Input_Panel* email_input_panel = nullptr;

    Email_Input_Panel();

    void show(const QString& text, Answer on_ok);

    Generic_Button ok_button{"OK"}, cancel_button;

private:
    void check_address();

    Handle<Email_Input_Panel> handle_{email_input_panel, this};
};
