#include "ui/typography/font_configuration.h"

#ifdef TORVANEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui {
namespace {

// The read under way, which the first font waits for; its owner sets and clears it.
FontConfigurationRead *&running()
{
    static FontConfigurationRead *read = nullptr;
    return read;
}

} // namespace

FontConfigurationRead::FontConfigurationRead()
#ifdef TORVANEL_FONTCONFIG
    // Loads the configuration and the system's font list and makes them the current ones, as the
    // font database's first use would.
    : _thread([] { FcInit(); })
#endif
{
    running() = this;
}

FontConfigurationRead::~FontConfigurationRead()
{
    wait();
    running() = nullptr;
}

void FontConfigurationRead::wait()
{
    std::call_once(_joined, [this] {
        if (_thread.joinable())
            _thread.join();
    });
}

void awaitFontConfiguration()
{
    if (FontConfigurationRead *read = running())
        read->wait();
}

} // namespace ui
