// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ui {

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::messageBox(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    title,
                    text,
                    QMessageBox::Ok,
                    parent);
    box.exec();
}

PrintOutcome QtPlatform::printImage(const QImage& image, const QString& jobName, const QString& pdfPath)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return savePdfPage(image, jobName, pdfPath);
    const PrintOutcome failed{PrintOutcome::Kind::PrinterFailed, info.printerName(), {}};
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

QString createExclusively(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    qsizetype done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(name.constData());
    return QString::fromLocal8Bit(std::strerror(error));
}

PrintOutcome savePdfPage(const QImage& image, const QString& title, const QString& path)
{
    const auto failed = [](const QString& reason) { return PrintOutcome{PrintOutcome::Kind::PdfFailed, {}, reason}; };
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(96);
        const QSizeF points = image.deviceIndependentSize() * 72.0 / 96.0;
        pdf.setPageLayout(QPageLayout(
            QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed(QStringLiteral("PDF"));
        paintOnePage(painter, QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()), image);
        painter.end();
    }
    if (const QString reason = createExclusively(path, bytes); !reason.isEmpty())
        return failed(reason);
    return {PrintOutcome::Kind::SavedAsPdf, {}, {}};
}

QDateTime QtPlatform::now()
{
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

}  // namespace ui
