# include "middle/Middle.h"
#include <vector>
