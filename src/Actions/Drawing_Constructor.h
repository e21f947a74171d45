// The element factory: one element from one record. Each kind is a row of the table in the source file.
#pragma once

#include <QJsonObject>

class Drawing;
class Line;

namespace Drawing_Constructor {

/// Sets up the element of a sound record in `drawing`, selected, unmerged and without a host.
/// Null for a record of no known type.
Line* build(Drawing& drawing, const QJsonObject& record);

} // namespace Drawing_Constructor
