// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace evaluation {

// One line of a figure, in the figure box's pixels.
struct FigureLine {
    const char* name;
    int x1, y1, x2, y2;
    QColor colour;
    int width = 1;
};

// A filled rectangle of a figure (the plates of a capacitor).
struct FigureBlock {
    int left, top, width, height;
    QColor colour;
};

// The figure of a question page: a picture box that draws its lines (each can be shown
// or hidden by name), its filled blocks and optionally a rendered picture under them;
// its letter labels and charge symbols are child controls. Like a picture box it takes
// the clicks that land on it, so clicking the figure never leaves the page.
class FigureBox : public QWidget {
    Q_OBJECT
public:
    explicit FigureBox(QWidget* parent = nullptr);

    void setLines(std::span<const FigureLine> lines);
    void setBlocks(std::span<const FigureBlock> blocks);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    void setLineVisible(const QString& name, bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Shown {
        FigureLine line;
        bool visible = true;
    };
    std::vector<Shown> lines_;
    std::vector<FigureBlock> blocks_;
    QImage picture_;
};

}  // namespace evaluation
