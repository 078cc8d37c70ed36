// The settings file: any bytes parse into lines, a value that is set can be
// read back, and writing keeps every line.

#include "platform/ini_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniText ini = IniText::parse(bytes);
    const std::string text = ini.text();
    if (IniText::parse(text).text() != text)
        std::abort(); // written and read again, the file must not change

    (void)ini.value("mainform", "Name1");
    ini.setValue("MainForm", "score1", "42");
    if (ini.value("mainform", "Score1") != "42")
        std::abort();
    return 0;
}
