// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QPageSize;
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

// What a printout shows: the window as the learner sees it, as a picture and as the
// drawing that made it. `render` draws the same in the window's own coordinates, texts
// as text, onto any painter; without it the picture is printed.
struct PrintPage {
    QImage image;
    std::function<void(QPainter&)> render;
};

// Everything the program asks of the machine beyond drawing: the beep, modal message
// boxes, the printer, the clock and the user's settings. The real one talks to the desktop; tests use a
// recording one and assert on exactly what the learner would have seen or heard.
class Platform {
public:
    enum class Icon { Exclamation, Information };

    virtual ~Platform() = default;

    virtual void beep() = 0;
    // Modal, one OK button; returns when the learner has closed it.
    virtual void messageBox(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;
    // Prints the page as one sheet on the default printer. A machine without a printer
    // gets it as a one-page PDF file at `pdfPath` instead (savePdfPage).
    virtual PrintOutcome printPage(const PrintPage& page, const QString& jobName, const QString& pdfPath) = 0;
    // Current date and time, in whole seconds.
    virtual QDateTime now() = 0;
    // The language this user chose last time (empty before any choice), and keeping a
    // new choice for the next start.
    virtual QString savedLanguage() = 0;
    virtual void saveLanguage(const QString& code) = 0;
};

// Draws a window image as large as the page allows, keeping its proportions, from the
// page's top-left corner. The image's pixels fill the page whatever its device pixel
// ratio, so a window grabbed on a high-density screen prints the same size.
void paintOnePage(QPainter& painter, const QRect& page, const QImage& image);

// Draws the page centred on the sheet's area `sheet`, as large as fits with its
// proportions kept: as drawn when it can be, else as its picture.
void paintPage(QPainter& painter, const QRectF& sheet, const PrintPage& page);

// The paper of the user's locale: Letter where it is the custom, else A4.
QPageSize localePaper();

// Writes the page as a one-page PDF on the locale's paper, as the printer would print
// it: its texts as text, its pictures as pictures. The file is made new: a name that
// exists in any form (a file, or a link, even one to nowhere) is PdfFailed and left as
// it is. The page is written in one go, and a file that cannot be written whole is
// removed: SavedAsPdf, or PdfFailed with the reason.
PrintOutcome savePdfPage(const PrintPage& page, const QString& title, const QString& path);

// Writes all of `bytes` into a file created at `path` that did not exist in any form:
// a file, a folder or a link there (one pointing nowhere included) is never opened or
// followed. Empty on success, else the system's words; nothing is left behind on failure.
QString createExclusively(const QString& path, const QByteArray& bytes);

}  // namespace ui
