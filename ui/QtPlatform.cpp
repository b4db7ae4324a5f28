// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace ui {

// Carries out the desktop side of Platform, along with the free functions that put a page on paper
// or into a PDF. printPage looks for the default printer and hands over to savePdfPage when there
// is none; both fit the page through paintPage, which replays the page's own drawing or falls back
// to its picture in paintOnePage. savePdfPage builds the PDF in memory, so createExclusively gets
// finished bytes to write. The saved language goes through a QSettings object opened anew in each
// call, so the class itself holds no state.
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
    // The button's text comes from the program's own translations, so it follows them and not the
    // ones Qt ships.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ui::QtPlatform", "OK"));
    box.exec();
}

PrintOutcome QtPlatform::printPage(const PrintPage& page, const QString& jobName, const QString& pdfPath)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return savePdfPage(page, jobName, pdfPath);
    const PrintOutcome failed{PrintOutcome::Kind::PrinterFailed, info.printerName(), {}};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    const QSizeF size = page.image.deviceIndependentSize();
    // Set before the painter begins, because the viewport that paintPage fits into depends on it.
    // A window of 800 x 600 prints landscape, a square one portrait.
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return failed;
    paintPage(painter, painter.viewport(), page);
    // Some errors show only when the job is closed, so end() and the printer's state are both
    // checked before the default outcome, Printed, is returned.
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

void paintPage(QPainter& painter, const QRectF& sheet, const PrintPage& page)
{
    const QSizeF size = page.image.deviceIndependentSize();
    // The proportions come from the picture even when the page has a render function, so a page
    // without a picture draws nothing; going on would divide by zero below.
    if (size.isEmpty())
        return;
    // The smaller ratio makes both sides fit. A window of 800 x 600 on a sheet of 2000 x 3000 at
    // (0, 0) gives min(2.5, 5) = 2.5, so the target is 2000 x 1500 with its corner at (0, 750).
    const qreal scale = std::min(sheet.width() / size.width(), sheet.height() / size.height());
    const QRectF target(sheet.center() - QPointF(size.width(), size.height()) * scale / 2, size * scale);
    if (!page.render) {
        paintOnePage(painter, target.toRect(), page.image);
        return;
    }
    painter.save();
    // Moved before scaling, so that the offset counts in the sheet's units and not in the
    // window's.
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    page.render(painter);
    painter.restore();
}

QPageSize localePaper()
{
    // Letter in the Americas that keep it and the Philippines; A4 everywhere else.
    static constexpr QLocale::Territory kLetter[] = {QLocale::UnitedStates,
                                                     QLocale::Canada,
                                                     QLocale::Mexico,
                                                     QLocale::Chile,
                                                     QLocale::Colombia,
                                                     QLocale::Venezuela,
                                                     QLocale::PuertoRico,
                                                     QLocale::Philippines};
    // The territory decides, not the language: Spanish in Mexico gives Letter, Spanish in Spain
    // A4.
    const QLocale::Territory here = QLocale().territory();
    const bool letter = std::find(std::begin(kLetter), std::end(kLetter), here) != std::end(kLetter);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QString createExclusively(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // O_CREAT with O_EXCL makes the test for an existing name and the creation a single step, so
    // no other program can put a file there in between.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    qsizetype done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        // A write may take only part of the bytes, so `done` marks where the next one goes on. An
        // interrupted call (EINTR) changes neither `done` nor `error`, and the loop simply repeats
        // it.
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    // Errors that write() did not report, such as a failing disk, can come out here, while the
    // file can still be removed.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Closed even after an earlier error, so the descriptor is not leaked; the first error stays
    // the one reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(name.constData());
    // Uses the number kept in `error`, since the unlink may have changed errno.
    return QString::fromLocal8Bit(std::strerror(error));
}

PrintOutcome savePdfPage(const PrintPage& page, const QString& title, const QString& path)
{
    const auto failed = [](const QString& reason) { return PrintOutcome{PrintOutcome::Kind::PdfFailed, {}, reason}; };
    QByteArray bytes;
    {
        // The buffer, the writer and the painter end with this block, so the PDF is complete in
        // `bytes` before it goes to the file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::applicationName());
        // The viewport follows from this and the margins: upright A4 leaves 190 x 277 mm, about
        // 2244 x 3272 dots.
        pdf.setResolution(300);
        const QSizeF size = page.image.deviceIndependentSize();
        // A printer's margins, about 1 cm.
        pdf.setPageLayout(QPageLayout(localePaper(),
                                      size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed(QStringLiteral("PDF"));
        paintPage(painter, QRectF(painter.viewport()), page);
        painter.end();
    }
    if (const QString reason = createExclusively(path, bytes); !reason.isEmpty())
        return failed(reason);
    return {PrintOutcome::Kind::SavedAsPdf, {}, {}};
}

namespace {
// ~/.config/voltara/voltara.conf
const QString kSettingsName = QStringLiteral("voltara");
const QString kLanguageKey = QStringLiteral("language");
}  // namespace

QString QtPlatform::savedLanguage()
{
    const QSettings settings(kSettingsName, kSettingsName);
    // A missing key gives an invalid QVariant, whose string is empty, which is how "no choice yet"
    // is told.
    return settings.value(kLanguageKey).toString();
}

void QtPlatform::saveLanguage(const QString& code)
{
    QSettings settings(kSettingsName, kSettingsName);
    settings.setValue(kLanguageKey, code);
    settings.sync();
}

QDateTime QtPlatform::now()
{
    QDateTime t = QDateTime::currentDateTime();
    // A QTime made from three parts has zero milliseconds: 10:15:30.750 becomes 10:15:30.000.
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

}  // namespace ui
