/*
 * Declares areas in parcels, which is not the name of its folder.
 */
namespace parcels {
int areas;
}
