#pragma once

#include "platform/GridModel.h"

#include <gtest/gtest.h>

// A parcel grid (the crop plan's, a selection panel's) centres its headings
// and the cells of its columns 38 to 45 at the top of the cell; its other
// cells keep the default alignment.
inline void expectParcelGridAlignment(const platform::GridModel &grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        EXPECT_EQ(grid.FixedAlignment(c), platform::flexAlignCenterTop) << "heading of column " << c;
        EXPECT_EQ(grid.ColAlignment(c), c >= 38 && c <= 45 ? platform::flexAlignCenterTop : platform::flexAlignGeneral)
            << "cells of column " << c;
    }
}
