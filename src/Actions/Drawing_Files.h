// Writing drawings to their files, opening them, and copying drawings and elements through their records.
// Nothing here asks a question; what the user must be told goes to the message box.
#pragma once

#include <QJsonObject>

class Drawing;
class Line;

/// The header record, then the record of every element, with nothing between them. A note whose media is not
/// stored yet is written without its file's name.
QString drawing_text(const Drawing& drawing);

/// Writes the file of the drawing's name, replacing any other, and tells the user how it went.
bool write_drawing(Drawing& drawing);
/// Writes without a word unless it fails. Rather than replace a file that is not its own, the drawing takes the next
/// free default name.
bool quick_save(Drawing& drawing);

/// Each opens a new current drawing, and answers whether it did. Too many open drawings, a file beyond the file
/// limits and one that cannot be read (anything but a regular file among them) each open none and say so. A file that
/// does not exist gives an empty drawing of its name, and false.
bool load_drawing(const QString& file_name);
/// `text` as the server sent it, in UTF-8.
bool load_remote_drawing(const QString& file_name, const QByteArray& text);

/// Opens a copy under a new default name as the current drawing. The source's unstored media is stored first, so
/// that both share the files.
bool clone_drawing(Drawing& source);

/// Copies the selected element `offset` logical pixels to the right and down. An end point is not copied.
bool clone_current_element(int offset);
/// Builds a free-standing copy in the current drawing, as one undo step. Null when the record builds nothing.
Line* clone_element(const QJsonObject& record);
