#include "platform/Twips.h"

static_assert(platform::pixelsFromTwips(1440) == 96);
