/*
 * Declares names in good and good::inner, with platform types declared ahead. The namespace words
 * in the comment, the unexpanded macro and the string literals open no scope.
 */
#pragma once
// namespace other {
#define OPENS namespace wrong {
namespace platform {
class FlexGrid;
template <typename T>
class ControlArray;
enum class Alignment : int;
} // namespace platform

namespace good {
inline constexpr const char *Text = "namespace fake { }";
inline constexpr const char *Raw = R"(namespace raw { )";
namespace alias = platform;
struct Shape {
    int sides;
};
} // namespace good

namespace good::inner {
void f();
}
