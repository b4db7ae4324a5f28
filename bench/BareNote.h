// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

#include <memory>

namespace bench {

// The plain Qt program the notes and question pages are held against: a page with a
// word on it, and a click on the word makes a small window without a title bar holding
// a few lines of text, and shows it.
class BareNotes {
public:
    BareNotes();
    void showPage();
    void closeNote() { note_.reset(); }
    QWidget* word() const { return word_; }
    void hide();

private:
    void open();

    std::unique_ptr<QWidget> page_;
    QLabel* word_;
    std::unique_ptr<QWidget> note_;
};

}  // namespace bench
