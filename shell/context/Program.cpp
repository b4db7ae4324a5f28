#include "shell/context/Program.h"

#include "ui/Platform.h"

namespace shell {

Program::Program(ui::Platform& platform, QString recordFileName)
    : platform_(platform), windows_(platform), record_(std::move(recordFileName))
{
    // Ending the program closes the record with every written line kept.
    QObject::connect(&windows_, &ui::WindowRegistry::ending, &windows_, [this] { record_.close(); });
}

Program::~Program() = default;

bool Program::openRecord(QWidget* parent)
{
    if (auto failure = record_.open()) {
        reportRecordFailure(parent, *failure);
        return false;
    }
    return true;
}

bool Program::writeRecord(QWidget* parent, const QString& line)
{
    // After a failed write the file is closed and opened afresh by the next line, so a
    // learner who frees the disk or fixes the folder can go on.
    if (!record_.isOpen() && !openRecord(parent))
        return false;
    if (auto failure = record_.appendLine(line)) {
        record_.close();
        reportRecordFailure(parent, *failure);
        return false;
    }
    return true;
}

void Program::reportRecordFailure(QWidget* parent, const RecordFile::Failure& failure)
{
    platform_.messageBox(parent, ui::Platform::Icon::Exclamation, QStringLiteral("Error"),
                         QStringLiteral("Berkas catatan %1 tidak dapat dibuka atau ditulis: %2")
                             .arg(record_.fileName(), failure.reason));
}

}  // namespace shell
