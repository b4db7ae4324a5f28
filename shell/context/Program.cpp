// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/Program.h"

#include "ui/Platform.h"
#include "ui/ShrunkDrawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <csignal>
#include <sys/stat.h>

namespace shell {

bool RecordBook::open(QWidget* over)
{
    if (auto failure = file_.open())
        return failed(over, *failure);
    return true;
}

bool RecordBook::write(QWidget* over, const QStringList& lines)
{
    if (auto failure = file_.append(lines))
        return failed(over, *failure);
    return true;
}

QString RecordBook::folder() const
{
    return QDir::toNativeSeparators(QFileInfo(file_.fileName()).absolutePath());
}

bool RecordBook::failed(QWidget* over, const Failure& failure)
{
    // Where the program tried: the folder depends on how it was started.
    //: %1 the record's folder
    const QString tried = QCoreApplication::translate("shell::RecordBook", "Folder catatan: %1").arg(folder());
    program_.report(over, {failure.text + QStringLiteral("\n\n") + tried});
    return false;
}

void StudyClock::start()
{
    start_ = platform_.now();
}

qint64 StudyClock::elapsedSeconds() const
{
    return start_.secsTo(platform_.now());
}

Program::Program(ui::Platform& platform, QString recordFileName)
    : platform_(platform),
      language_(platform),
      windows_(),
      // Fixed at the start: the record stays where it began, wherever the folder goes.
      record_(*this, QFileInfo(recordFileName).absoluteFilePath()),
      studyClock_(platform)
{
    // A file-size limit then fails a write as a full disk does, with the learner told,
    // rather than killing the program with the learner's lines.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ending the program closes the record with every written line kept.
    QObject::connect(&windows_, &ui::WindowRegistry::ending, &windows_, [this] { record_.close(); });
}

Program::~Program() = default;

void Program::report(QWidget* over, const Failure& failure)
{
    platform_.messageBox(over, ui::Platform::Icon::Exclamation, tr("Error"), failure.text);
}

namespace {

// Whether anything at all stands at the name, a link to nowhere included.
bool taken(const QString& name)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(name).constData(), &info) == 0;
}

// cetak-<page>-<yyyymmdd-hhmmss>.pdf in `folder`, beside IDENT.DAT; a second printout
// within the same second gets -2, -3, ... rather than overwriting, and so does a name a
// file, folder or link already has.
QString pdfNameFor(const QWidget& window, const QDateTime& now, const QDir& folder)
{
    QString page = window.objectName();
    if (page.startsWith(QLatin1String("Frm"), Qt::CaseInsensitive))
        page.remove(0, 3);
    const QString stem =
        QStringLiteral("cetak-%1-%2").arg(page.toLower(), now.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString name = stem + QStringLiteral(".pdf");
    for (int n = 2; taken(folder.filePath(name)); ++n)
        name = QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
    return name;
}

// Draws a window onto any painter as it stands on the screen, its texts as text. Each
// control is drawn by itself, in stacking order, clipped to its mask: Qt's own drawing
// of a window with its children onto a scaled painter leaves out parts of the controls
// that lie under others.
void drawWidgetTree(QPainter& painter, QWidget& widget, bool window)
{
    painter.save();
    if (!widget.mask().isEmpty())
        painter.setClipRegion(widget.mask(), Qt::IntersectClip);
    const QWidget::RenderFlags ground =
        window || widget.autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
    widget.render(&painter, QPoint(), QRegion(), ground | QWidget::IgnoreMask);
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible())
            continue;
        painter.save();
        painter.translate(child->pos());
        drawWidgetTree(painter, *child, false);
        painter.restore();
    }
    painter.restore();
}

}  // namespace

bool Program::print(QWidget* window, const std::vector<QWidget*>& over)
{
    // What the learner sees: the window, and the windows open over it where they lie.
    std::vector<std::pair<QWidget*, QPoint>> shown;
    for (QWidget* top : over)
        if (top && top->isVisible())
            shown.emplace_back(top, top->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)));
    ui::PrintPage page{ui::drawnImage(*window), {}};
    {
        QPainter painter(&page.image);
        for (const auto& [top, offset] : shown)
            painter.drawImage(offset, ui::drawnImage(*top));
    }
    page.render = [window, shown](QPainter& painter) {
        drawWidgetTree(painter, *window, true);
        for (const auto& [top, offset] : shown) {
            painter.save();
            painter.translate(offset);
            drawWidgetTree(painter, *top, true);
            painter.restore();
        }
    };
    const QDir folder(record_.folder());
    const QString pdf = pdfNameFor(*window, platform_.now(), folder);
    const ui::PrintOutcome outcome = platform_.printPage(page, window->windowTitle(), folder.filePath(pdf));
    using Kind = ui::PrintOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Printed:
        return true;
    case Kind::SavedAsPdf:
        platform_.messageBox(window,
                             ui::Platform::Icon::Information,
                             tr("Help"),
                             tr("Tidak ada printer yang terpasang. Halaman ini disimpan sebagai berkas "
                                "%1 di folder %2.")
                                 .arg(pdf, record_.folder()));
        return true;
    case Kind::PrinterFailed:
        report(window,
               {tr("Halaman ini tidak dapat dicetak. Printer \"%1\" melaporkan kesalahan.").arg(outcome.printerName)});
        return false;
    case Kind::PdfFailed:
        report(window,
               {tr("Halaman ini tidak dapat dicetak. Tidak ada printer yang terpasang, dan "
                   "berkas %1 di folder %2 tidak dapat ditulis: %3")
                    .arg(pdf, record_.folder(), outcome.reason)});
        return false;
    }
    return false;
}

}  // namespace shell
