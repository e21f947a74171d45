// The glyph of one kind of door, window or catalogue symbol, ready to be painted or written as a DXF block.
#pragma once

#include "Data/glyphs/Pen.h"

using Glyph = void (*)(Pen&);

struct Drawer {
    /// What the pen applies to every coordinate on the glyph's behalf.
    enum class Follows { nothing, scale, scale_and_flip };

    /// Clears `canvas` and draws the glyph into it.
    Lettering paint(Graphics& canvas, const Glyph_Style& style) const;
    /// Writes the glyph as a block, and returns the name that the symbol's insert refers to.
    QString block_dxf(DXFEncoder& dxf, const Glyph_Style& style) const;

    Glyph glyph;
    int width = 0, height = 0; ///< catalogue symbols only: drawing units at scale factor 1
    Follows follows = Follows::nothing;
};

/// Any code but those of the four kinds gives the doorway.
Drawer door_drawer(int kind);
/// Any code but those of the six kinds gives the fixed window.
Drawer window_drawer(int kind);
