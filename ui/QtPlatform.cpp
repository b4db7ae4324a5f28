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

QString QtPlatform::printImage(const QImage& image, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QStringLiteral("Tidak ada printer yang terpasang.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return QStringLiteral("Printer \"%1\" tidak dapat dipakai.").arg(info.printerName());
    // One page: the window image as large as the page allows, keeping its proportions.
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Printer \"%1\" melaporkan kesalahan.").arg(info.printerName());
    return {};
}

QDateTime QtPlatform::now()
{
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

}  // namespace ui
