#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;

namespace ui {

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
    // Prints the image as one page on the default printer. Returns an empty string on
    // success, else the learner-readable reason (no printer installed, printer failed).
    virtual QString printImage(const QImage& image, const QString& jobName) = 0;
    // Current date and time, in whole seconds.
    virtual QDateTime now() = 0;
};

}  // namespace ui
