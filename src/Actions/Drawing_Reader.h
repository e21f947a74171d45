// Rebuilds a drawing from the text of its file: the header, then the elements, then the merges between them.
// It moves no point, makes no merge that the text does not hold, and writes no undo record.
#pragma once

#include "Actions/Record_Reader.h"

class Drawing;

struct Reading {
    int skipped = 0;   ///< damaged records
    bool whole = true; ///< nothing was left out, neither for damage nor for being of an unknown kind
};

/// `drawing` is new and empty, and `records` are within the file limits.
Reading make_drawing(Drawing& drawing, const Sound_Records& records);
