// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenText.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace ui {

// Turns rich text into one plain line for a screen reader. spokenText first replaces superscripts
// with raised characters from raisedText, because QTextDocument's plain text would lose the
// raising, and then lets QTextDocument remove the other markup.
QString raisedText(const QString& text)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : text) {
        if (c.isDigit())
            out += digits[c.digitValue()];
        else if (c == u'-' || c == u'\u2212')
            out += u'\u207B';
        else if (c == u'+')
            out += u'\u207A';
        else
            out += c;
    }
    return out;
}

QString spokenText(const QString& richText)
{
    static const QRegularExpression raised(QStringLiteral("<sup>(.*?)</sup>"));
    QString html = richText;
    // Searches afresh after each replacement, since that shifts the offsets; each round removes a
    // pair of tags, so the loop ends.
    for (auto match = raised.match(html); match.hasMatch(); match = raised.match(html))
        html.replace(match.capturedStart(), match.capturedLength(), raisedText(match.captured(1)));
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

}  // namespace ui
