/*
 * Keeps g in an unnamed namespace, giving it internal linkage.
 */
namespace {
int g;
}
