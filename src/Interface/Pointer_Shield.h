// Keeps the pointer events that land on a panel from the canvas.
#pragma once

#include "Platform/display/Node.h"

/// Whether the latest press landed on the node or within it.
bool press_began_on(const Node& node);

/// The moves and the release of a drag that began elsewhere pass, so that the drag follows and ends.
void shield_canvas_from(Node& panel);
