// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace ui {

// A label that acts as a link: the up-arrow pointer over it, and a click (press and
// release on the label with the left button) does something. The second press of a
// double-click is not a second click. Once something listens to its click, the
// keyboard and a screen reader can press it too (ui::Activation): a page only places
// its words.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // What a screen reader calls it: a link (the default) or a push button.
    void setAccessibleRole(QAccessible::Role role);

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the label draws its text itself: one line of plain text that QLabel would
    // lay out as a document, since the label takes the focus.
    bool drawsOwnText() const;
    const QTextLayout& ownLayout(int width);

    bool pressed_ = false;
    QAccessible::Role role_ = QAccessible::Link;
    // The line as QLabel's document lays it out, kept while text, font, alignment and
    // width stay: a repaint draws it again without a document to fill and lay out.
    std::unique_ptr<QTextLayout> layout_;
    int layoutWidth_ = 0;
    Qt::Alignment layoutAlignment_;
};

// Sizes a label to its text as adjustSize() does. A label that takes the focus lays its
// text out as a document, which adjustSize() lays out seven times over; a one-line
// plain text is laid out once here. Other labels go through adjustSize().
void fitToText(QLabel& label);

// Whether the label takes its text as rich text (as QLabel decides it).
bool showsRichText(const QLabel& label);

// A label of rich text lays its document out when it is shown, not inside its first
// paint: a document filled and laid out there asks the label for a repaint, which the
// toolkit posts and does later for the same pixels (with the window's surface under it).
// Its own paint then finds the document laid out at its width.
void layOutWhenShown(QLabel& label);

}  // namespace ui
