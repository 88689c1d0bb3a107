#pragma once

namespace platform {

// Scroll bars drawn as the Windows program's users know them: a light track
// and a darker thumb, so that the part that moves reads as the thumb. The
// toolkit's own style draws a light thumb on a darker track, which reads the
// other way round: a view at its left edge seemed to have its thumb at the
// right. Everything else keeps the desktop's style. Called once the
// application exists, before any window shows.
void drawScrollBarsAsOnWindows();

} // namespace platform
