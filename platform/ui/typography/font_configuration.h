#pragma once

#include <mutex>
#include <thread>

namespace ui {

/// Reads the system's font configuration on a thread of its own. The program makes one as it
/// starts, before its application object, so that the configuration is read while the window is
/// being made; the first font loaded (`loadFonts`) waits for it instead of reading it again on
/// the window's thread. Where the system keeps no such configuration, nothing is read.
class FontConfigurationRead {
public:
    FontConfigurationRead();
    ~FontConfigurationRead();
    FontConfigurationRead(const FontConfigurationRead &) = delete;
    FontConfigurationRead &operator=(const FontConfigurationRead &) = delete;

    /// Returns once the configuration has been read.
    void wait();

private:
    std::thread _thread;
    std::once_flag _joined;
};

/// Waits for the read the program started, while it lasts; returns at once when there is none.
void awaitFontConfiguration();

} // namespace ui
