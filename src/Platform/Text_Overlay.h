// Keeps one of Qt's own editors over each text field on the stage, so that the caret, the selection, the clipboard and
// input methods are the system's.
#pragma once

#include "Platform/display/Text_Input.h"

#include <list>

class QWidget;

class Text_Overlay {
public:
    explicit Text_Overlay(QWidget& window);
    ~Text_Overlay();

    /// Makes, updates and removes editors to match the stage.
    void follow_stage();

private:
    class Editor;

    QWidget& window_;
    std::list<Editor> editors_;
};
