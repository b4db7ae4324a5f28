// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareNote.h"

#include <QEvent>
#include <QMouseEvent>

namespace bench {

namespace {

// A word that reports a click, as a link word does.
class Word final : public QLabel {
public:
    Word(const QString& text, QWidget* parent, std::function<void()> clicked)
        : QLabel(text, parent),
          clicked_(std::move(clicked))
    {
    }

protected:
    // Acts on the release of whichever button, and QLabel's own handling is left out.
    void mouseReleaseEvent(QMouseEvent*) override { clicked_(); }

private:
    std::function<void()> clicked_;
};

}  // namespace

BareNotes::BareNotes() : page_(std::make_unique<QWidget>())
{
    // The page owns the word as its child; word_ is only a pointer to it and is valid as long as
    // page_ is.
    word_ = new Word(QStringLiteral("<u>muatan</u>"), page_.get(), [this] { open(); });
    word_->move(40, 40);
    word_->adjustSize();
}

void BareNotes::showPage()
{
    page_->showMaximized();
    page_->raise();
}

void BareNotes::hide()
{
    note_.reset();
    page_->hide();
}

void BareNotes::open()
{
    // A second click replaces the note: the new window is made first, then the assignment destroys
    // the old one. It has no parent, so note_ is its only owner.
    note_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette white = note_->palette();
    white.setColor(QPalette::Window, Qt::white);
    note_->setPalette(white);
    auto* text = new QLabel(note_.get());
    text->setWordWrap(true);
    text->setText(QStringLiteral("Muatan listrik adalah sifat partikel yang menentukan gaya yang dialaminya di dalam "
                                 "medan listrik dan medan magnet. Satuannya coulomb (C)."));
    text->setGeometry(10, 10, 280, 120);
    // With the page at (0, 0) the note lands at (120, 120); its 300 x 140 leave a margin of 10
    // around the 280 x 120 text.
    note_->setGeometry(page_->x() + 120, page_->y() + 120, 300, 140);
    note_->show();
}

}  // namespace bench
