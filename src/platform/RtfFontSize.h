#pragma once

namespace platform {

// 1638 points, the largest size the Windows control shows, in RTF's half
// points: the reader and the writer hold font sizes to it.
inline constexpr int LargestHalfPoints = 3276;

} // namespace platform
