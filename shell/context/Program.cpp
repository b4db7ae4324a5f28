#include "shell/context/Program.h"

#include "ui/Platform.h"

#include <QWidget>

namespace shell {

bool RecordBook::open(QWidget* over)
{
    if (auto failure = file_.open())
        return failed(over, *failure);
    return true;
}

bool RecordBook::write(QWidget* over, const QString& line)
{
    if (auto failure = file_.appendLine(line)) {
        file_.close();
        return failed(over, *failure);
    }
    return true;
}

bool RecordBook::failed(QWidget* over, const Failure& failure)
{
    program_.report(over, failure);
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
    : platform_(platform), windows_(&win::name), record_(*this, std::move(recordFileName)), studyClock_(platform)
{
    // Ending the program closes the record with every written line kept.
    QObject::connect(&windows_, &ui::WindowRegistry::ending, &windows_, [this] { record_.close(); });
}

Program::~Program() = default;

void Program::report(QWidget* over, const Failure& failure)
{
    platform_.messageBox(over, ui::Platform::Icon::Exclamation, QStringLiteral("Error"), failure.text);
}

bool Program::print(QWidget* window)
{
    const ui::PrintOutcome outcome = platform_.printImage(window->grab().toImage(), window->windowTitle());
    using Kind = ui::PrintOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Printed:
        return true;
    case Kind::NoPrinter:
        report(window, {QStringLiteral("Halaman ini tidak dapat dicetak. Tidak ada printer yang terpasang.")});
        return false;
    case Kind::PrinterFailed:
        report(window, {QStringLiteral("Halaman ini tidak dapat dicetak. Printer \"%1\" melaporkan kesalahan.")
                            .arg(outcome.printerName)});
        return false;
    }
    return false;
}

}  // namespace shell
