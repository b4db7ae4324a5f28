#pragma once

#include "ui/PagedWindow.h"

#include <memory>

namespace Ui {
class FrmJudul;
}

namespace shell {

class Program;

// The title window: the course title over a blue gradient, how to operate the
// courseware, the credits, and the entry box for the learner's identity.
class FrmJudul final : public ui::PagedWindow {
    Q_OBJECT
public:
    explicit FrmJudul(Program& program);
    ~FrmJudul() override;

private:
    void Form_Load();
    void Form_Paint() override;
    void Form_Resize() override;
    void DrawGradient();
    void ComPgUp_Click();
    void setPanelVisible(bool visible);
    void layWordsOverInstructions();

    Program& program_;
    std::unique_ptr<Ui::FrmJudul> ui_;
    bool pagesBehindMade_ = false;
};

}  // namespace shell
