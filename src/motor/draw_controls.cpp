// How each built-in control kind is drawn.
#include "motor/renderer.hpp"

namespace motor {

bool draw_builtin(Canvas&, CanvasItem&) { return false; }

} // namespace motor
