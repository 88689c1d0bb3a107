/*
 * Includes its neighbours and an outside header; high/High.h stands here in comments and string
 * literals, where it includes nothing.
 */
#include "Parts.h"
#include "../low/Low.h"
#include "outside/Thing.h"
#include <vector>
// #include "high/High.h"
/* #include "high/High.h" */
const char *raw = R"(
#include "high/High.h"
)";
const char *quoted = "#include \"high/High.h\"";
