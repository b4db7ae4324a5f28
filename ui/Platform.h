// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// How a printout went; the program words the outcome for the learner.
struct PrintOutcome {
    enum class Kind {
        Printed,  // on the default printer
        SavedAsPdf,  // no printer installed: the page went to the PDF file instead
        PrinterFailed,  // the printer is there but failed
        PdfFailed,  // no printer, and the PDF file could not be written
    };
    Kind kind = Kind::Printed;
    QString printerName;  // PrinterFailed: the printer
    QString reason;  // PdfFailed: the system's words
};

// Everything the program asks of the machine beyond drawing: the beep, modal message
// boxes, the printer and the clock. The real one talks to the desktop; tests use a
// recording one and assert on exactly what the learner would have seen or heard.
class Platform {
public:
    enum class Icon { Exclamation, Information };

    virtual ~Platform() = default;

    virtual void beep() = 0;
    // Modal, one OK button; returns when the learner has closed it.
    virtual void messageBox(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;
    // Prints the image as one page on the default printer. A machine without a printer
    // gets the page as a one-page PDF file at `pdfPath` instead (savePdfPage).
    virtual PrintOutcome printImage(const QImage& image, const QString& jobName, const QString& pdfPath) = 0;
    // Current date and time, in whole seconds.
    virtual QDateTime now() = 0;
};

// Draws a window image as large as the page allows, keeping its proportions, from the
// page's top-left corner. The image's pixels fill the page whatever its device pixel
// ratio, so a window grabbed on a high-density screen prints the same size.
void paintOnePage(QPainter& painter, const QRect& page, const QImage& image);

// Writes the image as a one-page PDF whose page is the image's size at 96 dots per inch
// (a window prints as large as it looks on a 96 dpi screen). The file is made new: a
// name that exists in any form (a file, or a link, even one to nowhere) is PdfFailed and
// left as it is. The page is written in one go, and a file that cannot be written whole
// is removed: SavedAsPdf, or PdfFailed with the reason.
PrintOutcome savePdfPage(const QImage& image, const QString& title, const QString& path);

// Writes all of `bytes` into a file created at `path` that did not exist in any form:
// a file, a folder or a link there (one pointing nowhere included) is never opened or
// followed. Empty on success, else the system's words; nothing is left behind on failure.
QString createExclusively(const QString& path, const QByteArray& bytes);

}  // namespace ui
