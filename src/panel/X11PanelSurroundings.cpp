#include "panel/X11PanelSurroundings.h"

namespace solvane::panel {

std::unique_ptr<PanelSurroundings> x11PanelSurroundings()
{
    return nullptr;
}

} // namespace solvane::panel
