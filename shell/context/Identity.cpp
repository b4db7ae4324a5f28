// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/Identity.h"

namespace shell {

namespace {
bool breaksLines(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// Direction embeddings, overrides, isolates and marks (U+202E turns the rest of a report
// row around), and format characters that show nothing and belong to no script. The
// joiners U+200C and U+200D stay: some scripts spell names with them.
bool isDropped(char16_t u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)
        || u == 0x00AD || u == 0x180E || u == 0x200B || (u >= 0x2060 && u <= 0x2064) || u == 0xFEFF;
}
}  // namespace

QString normalisedIdentity(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    bool inRun = false;
    for (QChar c : typed) {
        const char16_t u = c.unicode();
        if (isDropped(u))
            continue;
        if (breaksLines(u)) {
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

QString recordKeyStarting(const QString& identity)
{
    // The words the program writes before the colon of its result lines.
    static const char* const kKeys[] = {"waktu belajar", "nilai", "T/F", "waktu test"};
    for (const char* key : kKeys) {
        const QString word = QString::fromLatin1(key);
        qsizetype at = 0;
        bool matched = true;
        for (QChar k : word) {
            if (k.isSpace())
                continue;
            while (at < identity.size() && identity[at].isSpace())
                ++at;
            if (at == identity.size() || identity[at].toCaseFolded() != k.toCaseFolded()) {
                matched = false;
                break;
            }
            ++at;
        }
        const bool wholeWord = at == identity.size()
            || !(identity[at].isLetter() || identity[at].isMark() || identity[at].isHighSurrogate());
        if (matched && wholeWord)
            return word;
    }
    return {};
}

}  // namespace shell
