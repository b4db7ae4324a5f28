// SPDX-License-Identifier: GPL-3.0-or-later
// Page turns as a learner sees them: a click on a page's button, until the X server
// shows the next page's final pixels; next to a plain two-page Qt program doing the same
// (two maximized pages with a paragraph and a button, one shown and the other hidden on
// a click), interleaved in one run. It prints figures and never fails on them.
//
// Run on an X server with a window manager, e.g.:
//   Xvfb :9 -screen 0 1920x1080x24 & DISPLAY=:9 openbox &
//   DISPLAY=:9 ./build/bench/bench_page_turns [--runs N]

#include "app/WindowIds.h"
#include "bench/Harness.h"
#include "bench/Trials.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

namespace win = courseware::win;

// One page of the plain program: a paragraph and a button in the bottom right corner;
// with `links`, also as many underlined red words in a column and a caption beside
// each, as on the test page, whose 20 questions and their captions make most of its
// 32 controls.
class BarePage : public QWidget {
public:
    BarePage(const QString& caption, const QString& paragraph, int links = 0)
        : text_(new QLabel(this)),
          button_(new QPushButton(caption, this))
    {
        text_->setWordWrap(true);
        text_->setText(paragraph.repeated(links ? 1 : 6));
        button_->resize(80, 30);
        QFont underlined = font();
        underlined.setUnderline(true);
        QPalette red = palette();
        red.setColor(QPalette::WindowText, Qt::red);
        for (int i = 0; i < links; ++i) {
            auto* link = new QLabel(QStringLiteral("Soal %1").arg(i + 1), this);
            link->setFont(underlined);
            link->setPalette(red);
            link->move(25, 100 + 16 * i);
            auto* words = new QLabel(QStringLiteral("Lintasan partikel bermuatan nomor %1").arg(i + 1), this);
            words->move(100, 100 + 16 * i);
        }
    }
    QPushButton* button() const { return button_; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        text_->setGeometry(40, 40, width() - 80, height() / 2);
        button_->move(width() - button_->width() - 15, height() - button_->height() - 15);
    }

private:
    QLabel* text_;
    QPushButton* button_;
};

}  // namespace

int main(int argc, char* argv[])
{
    bench::ScreenBench harness(argc, argv);
    if (!harness.connected())
        return 1;
    bench::Courseware& courseware = harness.courseware();
    ui::WindowRegistry& windows = harness.windows();

    // The plain program makes the page it turns to, as the lessons make page 3 and 4.
    const QString paragraphs[2] = {
        QStringLiteral("Sebuah partikel bermuatan yang bergerak di dalam medan listrik dan medan magnet homogen "
                       "mengalami gaya Lorentz. "),
        QStringLiteral("Di dalam medan magnet saja, lintasannya berupa lingkaran atau heliks; medan listrik "
                       "menambah percepatan searah medan. "),
    };
    std::unique_ptr<BarePage> bare;
    int bareShown = 0;
    bool bareToTest = false;  // page A turns to a page with as many controls as the test page
    std::function<void(int)> bareTurnTo = [&](int which) {
        const bool test = which == 1 && bareToTest;
        auto next = std::make_unique<BarePage>(
            which ? QStringLiteral("Kembali") : QStringLiteral("Lanjut"), paragraphs[which], test ? 20 : 0);
        QObject::connect(next->button(), &QPushButton::clicked, next.get(), [&, which] { bareTurnTo(1 - which); });
        next->showMaximized();
        next->raise();
        if (bare)
            bare.release()->deleteLater();
        bare = std::move(next);
        bareShown = which;
    };
    const auto bareOn = [&](int which) {
        return [&, which] {
            if (!bare || bareShown != which)
                bareTurnTo(which);
        };
    };
    const auto bareButton = [&] { return bench::screenCentre(bare->button()); };
    const auto bareOff = [&] {
        bare.reset();
        bareToTest = false;
    };
    const auto lessonsOff = [&] {
        for (ui::WinId id : {win::FrmIsi1, win::FrmIsi2, win::FrmIsi3, win::FrmIsi5})
            windows.close(id);
    };
    const auto at = [&](ui::WinId id, const char* button) {
        return [&windows, &courseware, id, button] {
            windows.show(id);
            return bench::screenCentre(courseware.control(id, button));
        };
    };

    std::vector<bench::Scenario> scenarios = {
        {"bare page A -> B (made)", "", bareOn(0), bareButton, {}, bareOff},
        {"lesson page 2 -> 3 (made)",
         "bare page A -> B (made)",
         [&] {
             bareOff();
             lessonsOff();
             windows.show(win::FrmIsi2);
         },
         at(win::FrmIsi2, "ComPgUp"),
         {},
         [] {}},
        {"lesson page 1 -> 2 (shown)",
         "bare page A -> B (made)",
         [&] {
             // As a learner comes back to page 1 from page 2: page 2 shown, then hidden.
             bareOff();
             windows.close(win::FrmIsi3);
             windows.show(win::FrmIsi2);
             windows.hide(win::FrmIsi2);
             windows.show(win::FrmIsi1);
         },
         at(win::FrmIsi1, "ComPgUp"),
         {},
         [] {}},
        {"bare page B -> A (made)", "", bareOn(1), bareButton, {}, bareOff},
        {"lesson page 3 -> 2 (shown)",
         "bare page B -> A (made)",
         [&] {
             bareOff();
             windows.show(win::FrmIsi2);
             windows.show(win::FrmIsi3);
         },
         at(win::FrmIsi3, "ComPgDn"),
         {},
         [] {}},
        {"bare page A -> test (made)",
         "",
         [&] {
             bareOn(0)();
             bareToTest = true;
         },
         bareButton,
         {},
         bareOff},
        {"lesson page 3 -> 4 (made)",
         "bare page A -> B (made)",
         [&] {
             bareOff();
             lessonsOff();
             windows.show(win::FrmIsi3);
         },
         at(win::FrmIsi3, "ComPgUp"),
         {},
         lessonsOff},
    };
    return harness.run(scenarios, "page turns");
}
