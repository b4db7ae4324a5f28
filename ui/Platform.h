#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// How a printout went; the program words the outcome for the learner.
struct PrintOutcome {
    enum class Kind { Printed, NoPrinter, PrinterFailed };
    Kind kind = Kind::Printed;
    QString printerName;  // the printer that failed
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
    // Prints the image as one page on the default printer.
    virtual PrintOutcome printImage(const QImage& image, const QString& jobName) = 0;
    // Current date and time, in whole seconds.
    virtual QDateTime now() = 0;
};

// Draws a window image as large as the page allows, keeping its proportions, from the
// page's top-left corner. The image's pixels fill the page whatever its device pixel
// ratio, so a window grabbed on a high-density screen prints the same size.
void paintOnePage(QPainter& painter, const QRect& page, const QImage& image);

}  // namespace ui
