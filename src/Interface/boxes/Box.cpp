#include "Interface/boxes/Box.h"

#include "Data/App.h"
#include "Data/Prefs.h"
#include "Interface/Pointer_Shield.h"

#include <QFontMetricsF>

namespace {

/// Each line too wide for `room`, such as one long file name, loses its middle: the text keeps its size, and the
/// name keeps the beginning and the end that tell it apart.
QString fitted(const QString& text, const Text_Format& format, double room) {
    const QFontMetricsF metrics(interface_font(format));
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        if (metrics.horizontalAdvance(line) > room)
            line = metrics.elidedText(line, Qt::ElideMiddle, room);
    return lines.join('\n');
}

} // namespace

Box::Box(QSizeF size, double label_top) : size_(size), label_top_(label_top) {
    graphics.draw(Shapes::round_rect({{0, 0}, size}, 15), Stroke{.width = 2, .color = Prefs::SHELF_FILL_COLOR},
                  Fill{Prefs::PANEL_COLOR});
    add_child(label);
    shield_canvas_from(*this);
}

void Box::add_plate(Button& plate, double across) {
    plate.set_position({size_.width() * across - PLATE_WIDTH / 2.0, size_.height() - 15 - PLATE_HEIGHT});
    add_child(plate);
}

void Box::open(const QString& text, double down) {
    label.set_text(fitted(text, label.font_format(), size_.width() - 30)); // within the frame and the margins
    label.set_position({size_.width() / 2, label_top_});
    set_position({(prefs().SCREEN_WIDTH - size_.width()) / 2, prefs().SCREEN_HEIGHT * down - size_.height() / 2});
    app().root.add_child(*this);
}
