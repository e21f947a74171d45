// Switches between the dark and the light colour scheme.
#pragma once

namespace Repaint {

/// Sets the scheme's colours, repaints every open drawing, and then announces `App::scheme_changed`.
void repaint(bool dark = true);

} // namespace Repaint
