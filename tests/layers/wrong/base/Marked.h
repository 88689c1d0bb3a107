#include "top/Top.h"
