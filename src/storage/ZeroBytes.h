#pragma once

#include <QByteArrayView>

#include <algorithm>

namespace storage {

// Whether every byte is a zero byte (true of no bytes).
inline bool allZero(QByteArrayView bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return byte == '\0'; });
}

} // namespace storage
