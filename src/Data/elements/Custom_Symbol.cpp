/*
 * Enters a captured symbol under a placeholder name and records it as a freehand path with its
 * position and name under other keys.
 */
#include "Data/elements/Custom_Symbol.h"

#include "Data/Open_Drawings.h"

void Custom_Symbol::init(QPoint start, QPoint end) {
    ++open_drawings().line_count;
    line_width = prefs().LINE_LINE_WIDTH;
    enter_as_path(start, end, Element_Type::CUSTOM_SYMBOL, "no_name_symbol");
}

QJsonObject Custom_Symbol::record() const {
    QJsonObject record = Freehand::record();
    // `take` removes the old key, so the position is written once.
    record["s_x"] = record.take("x");
    record["s_y"] = record.take("y");
    record["symbol_desc"] = name;
    return record;
}
