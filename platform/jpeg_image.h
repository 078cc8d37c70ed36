#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

// The largest picture we agree to decode, so that a lying header cannot make
// us allocate gigabytes: each side and the whole area are capped.
inline constexpr int maxJpegSide = 8192;
inline constexpr qint64 maxJpegPixels = 4096LL * 4096;

// Decodes a whole JPEG image held in memory with libjpeg into an RGB32
// image, ready to draw without a conversion, of `size` (the picture's own
// when empty). libjpeg decodes at the smallest of its scales (n/8) that
// covers `size`, and each row is stretched to `size` as it comes, so the
// image of that size is the only whole copy ever made. Throws GameError
// with libjpeg's reason when the data is not a sound JPEG image: damaged,
// cut short (libjpeg's warnings count as errors, so a truncated file never
// comes back half grey), too large, or empty.
QImage decodeJpeg(QByteArrayView data, QSize size = {});
