#pragma once

#include <QString>
#include <cstdint>
#include <limits>

// Points are signed 32-bit and stop at the limits instead of wrapping.
inline int32_t addPoints(int32_t points, int64_t change)
{
    const int64_t sum = int64_t(points) + change;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

// Halving drops the remainder toward zero: 625 gives 312, -625 gives -312.
inline int32_t halvePoints(int32_t points)
{
    return points / 2;
}

inline QString pointsText(int32_t points)
{
    return QString::number(points);
}
