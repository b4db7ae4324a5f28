// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace app {

void warmFontConfiguration()
{
    // Parsing the configuration is most of what the first font lookup costs. Fontconfig
    // is safe to initialise from two threads: should Qt ask before this is done, each
    // reads it and one copy is dropped, so nothing can go wrong, only nothing is won.
    std::thread([] { FcInit(); }).detach();
}

}  // namespace app
