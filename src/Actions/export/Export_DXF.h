// The DXF document of a drawing: fixed tables, the blocks of the arrowhead and of every element, the page frame, and
// the entities of every element, walls first, then doors and windows, then the rest.
#pragma once

#include <QByteArray>

class Drawing;

namespace Export_DXF {

/// The document as the file holds it, in Windows-1252. Every block is written before any entity, because a symbol's
/// insert names the block that it has just written. Handles come from the run's one counter, so a second document goes
/// on where the first stopped.
QByteArray file(Drawing& drawing);

} // namespace Export_DXF
