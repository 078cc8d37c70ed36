#pragma once

#include "window/components/picture.h"

#include <memory>

// The window's three pictures, made once from the embedded assets (the wall
// from the pixels the build decoded, the fly and the spider from their
// metafiles) and shared by every control that shows them.
std::shared_ptr<const PictureSource> wallPicture();
std::shared_ptr<const PictureSource> flyPicture();
std::shared_ptr<const PictureSource> spiderPicture();
