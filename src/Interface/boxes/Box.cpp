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

Box::Box(QSizeF size, double label_top) : size_(size), least_height_(size.height()), label_top_(label_top) {
    add_child(label);
    fit_height();
    shield_canvas_from(*this);
}

void Box::add_plate(Button& plate, double across) {
    plates_.emplace_back(&plate, across);
    plate.set_position({size_.width() * across - PLATE_WIDTH / 2.0, size_.height() - 15 - PLATE_HEIGHT});
    add_child(plate);
}

void Box::fit_height() {
    // A message of more lines than the box was made for pushes the plates down rather than running under them.
    const double needed = label.text().isEmpty() ? 0 : label_top_ + label.height() + 10 + PLATE_HEIGHT + 15;
    size_.setHeight(std::max(least_height_, needed));
    graphics.clear();
    graphics.draw(Shapes::round_rect({{0, 0}, size_}, 15), Stroke{.width = 2, .color = Prefs::SHELF_FILL_COLOR},
                  Fill{Prefs::PANEL_COLOR});
    for (const auto& [plate, across] : plates_)
        plate->set_position({size_.width() * across - PLATE_WIDTH / 2.0, size_.height() - 15 - PLATE_HEIGHT});
}

void Box::open(const QString& text, double down) {
    label.set_text(fitted(text, label.font_format(), size_.width() - 30)); // within the frame and the margins
    label.set_position({size_.width() / 2, label_top_});
    fit_height();
    set_position({(prefs().SCREEN_WIDTH - size_.width()) / 2, prefs().SCREEN_HEIGHT * down - size_.height() / 2});
    app().root.add_child(*this);
}
