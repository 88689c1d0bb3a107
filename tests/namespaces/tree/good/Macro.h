/*
 * Opens and closes other through macros, so opened is really other::opened.
 */
#pragma once

#define GOOD_BEGIN namespace other {
#define GOOD_END }

GOOD_BEGIN
int opened;
GOOD_END
