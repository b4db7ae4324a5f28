// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace rekap {

// What the tool says to a person goes through Qt's translation, context "Rekap";
// Indonesian is the source.
struct Rekap {
    Q_DECLARE_TR_FUNCTIONS(Rekap)
};

inline std::string said(const QString& text)
{
    return text.toStdString();
}

// The line as UTF-8: kept when it is valid UTF-8, else read as Windows-1252, the 8-bit
// set older record files were written in.
std::string lineAsUtf8(std::string_view bytes);

// How many characters the UTF-8 text shows (code points; enough for names).
int displayWidth(std::string_view utf8);

std::string_view trimmed(std::string_view text);

// The text with every character that could move a terminal's cursor, colour it or turn
// the reading direction (C0 and C1 controls, DEL, the line and paragraph separators, the
// bidirectional marks, embeddings, overrides and isolates, and U+FFFE and U+FFFF, which
// no XML may hold) written out as \xHH or \uHHHH,
// so a report shows what the file holds and no reader acts on it.
std::string shownText(std::string_view utf8);

// At most `characters` code points of the UTF-8 text; a cut one ends in "…".
struct Cut {
    std::string text;
    bool cut = false;
};
Cut cutText(std::string_view utf8, int characters);

}  // namespace rekap
