// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/Paragraph.h"
#include "shell/frame/Page.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace lessons {

// A numbered lesson page: white, with the page frame's row "&Print", "Isi", "E&xit",
// " <" and the forward button. Each page supplies its form and its three page commands.
template <class Form> class LessonPage : public shell::Page {
protected:
    LessonPage(ui::WinId id, shell::Program& program)
        : Page(id, program, {ui::designFont(QStringLiteral("MS Sans Serif"), 8.25)})
    {
        form_.setupUi(this);
        arrangeText(*this);
        paintOnceActivated();
        setCommandRow(
            {form_.ComPgUp, form_.ComPgDn, form_.ComExit, form_.ComIsi, form_.ComPrint}, form_.ComPrint, form_.ComExit);
        connect(form_.ComPgUp, &QPushButton::clicked, this, [this] { ComPgUp_Click(); });
        connect(form_.ComPgDn, &QPushButton::clicked, this, [this] { ComPgDn_Click(); });
        connect(form_.ComIsi, &QPushButton::clicked, this, [this] { ComIsi_Click(); });
        useReadingOrder();
    }

    void retranslate() override
    {
        form_.retranslateUi(this);
        arrangeText(*this);
    }

    virtual void ComPgUp_Click() = 0;
    virtual void ComPgDn_Click() = 0;
    virtual void ComIsi_Click() = 0;

    Form& form() { return form_; }

private:
    Form form_;
};

}  // namespace lessons
