// The element factory: one element from one record. Each kind is a row of the table in the source file.
#pragma once

#include <QImage>
#include <QJsonObject>

class Drawing;
class Line;

namespace Drawing_Constructor {

/// Sets up the element of a sound record in `drawing`, selected, unmerged and without a host.
/// Null for a record of no known type. `icon` is the one that reading took from a photo record, which then needs
/// no second reading; without it a photo reads its own.
Line* build(Drawing& drawing, const QJsonObject& record, const QImage& icon = {});

} // namespace Drawing_Constructor
