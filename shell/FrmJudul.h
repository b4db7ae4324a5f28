// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/frame/Page.h"

#include <memory>

namespace Ui {
class FrmJudul;
}

namespace shell {

// The title window: the course title over a blue gradient, how to operate the
// courseware, the credits, and the entry box for the learner's identity.
class FrmJudul final : public Page {
    Q_OBJECT
public:
    explicit FrmJudul(Program& program);
    ~FrmJudul() override;

private:
    void setLooks();
    void Form_Load();
    bool makeNextPageBehind();
    // The pages behind the title are made from its first paint on.
    void paintEvent(QPaintEvent* event) override;
    void startPagesBehind();
    void Form_Paint() override;
    void Form_PaintText(QPainter& painter) override;
    void Form_Resize() override;
    void DrawGradient();
    // The course title's lines in the language shown.
    static QStringList titleLines();
    void ComPgUp_Click();
    void refuseIdentity(const QString& why);
    void setPanelVisible(bool visible);
    void layWordsOverInstructions();
    void setUpLanguageChoice();
    void showLanguage();
    // The credits picture in the language shown, and its description with the version.
    void showCredits();
    void ComboBahasa_Click(int index);
    void retranslate() override;

    std::unique_ptr<Ui::FrmJudul> ui_;
    bool pagesBehindStarted_ = false;
    bool formMade_ = false;
};

}  // namespace shell
