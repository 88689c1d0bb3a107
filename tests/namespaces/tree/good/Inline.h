/*
 * Declares through inline namespaces: current is also reachable as ::current, and counted as
 * good::counted.
 */
#pragma once

inline namespace versions {
int current;
}

namespace good {
inline namespace v2 {
int counted;
}
} // namespace good
