// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/Identity.h"

namespace shell {

namespace {
bool breaksLines(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}
}  // namespace

QString normalisedIdentity(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    bool inRun = false;
    for (QChar c : typed) {
        if (breaksLines(c)) {
            if (!inRun)
                out += u' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out.trimmed();
}

}  // namespace shell
