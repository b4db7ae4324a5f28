// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace rekap {

// The line as UTF-8: kept when it is valid UTF-8, else read as Windows-1252, the 8-bit
// set older record files were written in.
std::string lineAsUtf8(std::string_view bytes);

// How many characters the UTF-8 text shows (code points; enough for names).
int displayWidth(std::string_view utf8);

std::string_view trimmed(std::string_view text);

}  // namespace rekap
