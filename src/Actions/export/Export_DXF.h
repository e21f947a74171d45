// The DXF document of a drawing: fixed tables, the blocks of the arrowhead and of every element, the page frame, and
// the entities of every element, walls first, then doors and windows, then the rest.
#pragma once

#include <QString>

class Drawing;

namespace Export_DXF {

/// Every block is written before any entity, because a symbol's insert names the block that it has just written.
/// Handles come from the run's one counter, so a second document goes on where the first stopped.
QString document(Drawing& drawing);
/// The document as the file holds it.
QByteArray file(Drawing& drawing);

} // namespace Export_DXF
