#pragma once

#include "window/components/picture.h"

#include <memory>

// The window's three pictures, decoded once from the embedded assets and
// shared by every control that shows them.
std::shared_ptr<const PictureSource> wallPicture();
std::shared_ptr<const PictureSource> flyPicture();
std::shared_ptr<const PictureSource> spiderPicture();
