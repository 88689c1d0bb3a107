#include "top/Top.h"
#include "base/Parts.h"
