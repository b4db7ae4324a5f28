// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>

#include <vector>

namespace lessons {

// A paragraph of course text that leaves room for words drawn by other controls: a
// vector symbol in bold, a red link word, a Greek letter. In the text, "{Label33}"
// marks the place of the control named Label33 of the same window; the paragraph lays
// that control's caption out there in the control's own font (as one unbreakable
// word), draws nothing in the gap and moves the control over it. So the words keep
// their order in the sentence whatever face stands in for the design font, and a word
// never overlaps its neighbours. A control may ask to sit lower by some pixels (a
// subscript) with the dynamic property "baselineShift", or to start a line (where the
// design has it at the paragraph's left edge) with "lineStart". "\n" starts a new line.
class Paragraph : public QLabel {
    Q_OBJECT
public:
    explicit Paragraph(QWidget* parent = nullptr);

    // Lays the text out at the current width and puts every named control over its
    // gap. Run once the window's controls exist and whenever the text changes.
    void arrange();

    // The controls laid into this paragraph, in reading order.
    const std::vector<QWidget*>& overlays() const { return overlays_; }
    // Where the laid-out text is drawn, in this widget's coordinates: the union of its
    // lines, clipped to nothing; its height shows whether the text fits the box.
    QRectF textBounds() const;
    // The text as a reader reads it, the overlay words in place.
    QString readingText() const { return layoutText_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Gap {
        int from = 0;
        int length = 0;
        QWidget* control = nullptr;
    };
    void placeOverlay(const Gap& gap);

    QTextLayout layout_;
    QString layoutText_;
    std::vector<Gap> gaps_;
    std::vector<QWidget*> overlays_;
    bool arranged_ = false;
};

// Lays out the text of a window once its form has been set up, and again when its
// texts change language: every label that is not laid into a paragraph grows from its
// form size to its caption where the caption is wider than the design allowed, then
// every paragraph places its words.
void arrangeText(QWidget& window);

}  // namespace lessons
