/*
 * Wraps namespaces in a linkage block, which adds no scope: kept is good::kept and QObject stays
 * global.
 */
#pragma once

extern "C++" {
namespace other {
int hidden;
}
namespace good {
int kept;
}
class QObject;
}

extern "C" int entry();
