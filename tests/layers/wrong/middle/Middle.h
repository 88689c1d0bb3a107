#include "base/Base.h"
#include "side/Side.h"
