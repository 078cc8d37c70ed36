// The games and names list files: any bytes give items, and the items saved
// and read again are the same items.

#include "platform/list_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList items = parseListText(bytes);
    if (parseListText(formatListText(items)) != items)
        std::abort();
    return 0;
}
