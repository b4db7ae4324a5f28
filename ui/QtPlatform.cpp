#include "ui/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::messageBox(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

PrintOutcome QtPlatform::printImage(const QImage& image, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {PrintOutcome::Kind::NoPrinter, {}};
    const PrintOutcome failed{PrintOutcome::Kind::PrinterFailed, info.printerName()};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return failed;
    paintOnePage(painter, painter.viewport(), image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failed;
    return {};
}

void paintOnePage(QPainter& painter, const QRect& page, const QImage& image)
{
    QImage pixels = image;
    pixels.setDevicePixelRatio(1);
    QSize size = pixels.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), pixels);
}

QDateTime QtPlatform::now()
{
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

}  // namespace ui
