/*
 * Declares f in other, a name that differs from its folder, good.
 */
namespace other {
int f();
}
