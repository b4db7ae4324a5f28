#pragma once

#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/PagedWindow.h"

#include <QPushButton>

namespace lessons {

// A numbered lesson page: white, with the page frame's row "&Print", "Isi", "E&xit",
// " <" and the forward button. Each page supplies its form and its three page commands.
template <class Form>
class LessonPage : public ui::PagedWindow {
protected:
    LessonPage(ui::WinId id, shell::Program& program) : PagedWindow(id, program.windows()), program_(program)
    {
        form_.setupUi(this);
        setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8.25));
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setButtonRow({form_.ComPgUp, form_.ComPgDn, form_.ComExit, form_.ComIsi, form_.ComPrint});
        connect(form_.ComPgUp, &QPushButton::clicked, this, [this] { ComPgUp_Click(); });
        connect(form_.ComPgDn, &QPushButton::clicked, this, [this] { ComPgDn_Click(); });
        connect(form_.ComIsi, &QPushButton::clicked, this, [this] { ComIsi_Click(); });
        connect(form_.ComPrint, &QPushButton::clicked, this, [this] { ComPrint_Click(); });
        connect(form_.ComExit, &QPushButton::clicked, this, [this] { ComExit_Click(); });
    }

    virtual void ComPgUp_Click() = 0;
    virtual void ComPgDn_Click() = 0;
    virtual void ComIsi_Click() = 0;

    ui::WindowRegistry& windows() { return registry(); }
    shell::Program& program() { return program_; }
    Form& form() { return form_; }

private:
    shell::Program& program_;
    Form form_;
};

}  // namespace lessons
