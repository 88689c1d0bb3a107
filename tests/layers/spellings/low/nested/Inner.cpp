#include "high/High.h"
#include "../Parts.h"
