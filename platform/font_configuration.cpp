#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

std::future<void> startReadingFontConfiguration()
{
    // Qt's font database asks fontconfig for this same configuration, which
    // fontconfig keeps for the whole process.
    return std::async(std::launch::async, [] { FcInit(); });
}
