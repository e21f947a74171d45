// The DXF document of a drawing: fixed tables, the blocks of the arrowhead and of every element, the page frame, and
// the entities of every element, walls first, then doors and windows, then the rest.
#pragma once

#include <QByteArray>

#include <optional>

class Drawing;

namespace Export_DXF {

/// What a document may reach. A plan of 100,000 ordinary elements makes 157 MB; numbers that a file may hold can make
/// a few records write far more (a flight of stairs millions of units long, a path of many curves), and they stop here
/// rather than take the program's memory.
constexpr qsizetype MOST_BYTES = 256 << 20;

/// The document as the file holds it, in Windows-1252, or none once its text passes `bound` bytes: the writing stops
/// there. Every block is written before any entity, because a symbol's insert names the block that it has just
/// written. Handles come from the run's one counter, so a second document goes on where the first stopped.
std::optional<QByteArray> file(Drawing& drawing, qsizetype bound = MOST_BYTES);

} // namespace Export_DXF
