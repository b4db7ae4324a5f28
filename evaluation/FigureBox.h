// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/LineFigure.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <future>
#include <span>
#include <vector>

namespace evaluation {

// The figure of a question page: a picture box that draws its lines (each can be shown
// or hidden by name), its filled blocks (the plates of a capacitor) and optionally a
// rendered picture under them; its letter labels and charge symbols are child
// controls. Like a picture box it takes the clicks that land on it, so clicking the
// figure never leaves the page.
class FigureBox : public QWidget {
    Q_OBJECT
public:
    explicit FigureBox(QWidget* parent = nullptr);

    // The lines and blocks are tables that outlive the box.
    void setLines(std::span<const ui::FigureLine> lines);
    void setBlocks(std::span<const ui::FigureBlock> blocks);
    void setPicture(const QImage& picture);
    // A picture drawn on another thread, waited for when it is first needed.
    void setPicture(std::future<QImage> picture);
    const QImage& picture() const;

    void setLineVisible(const QString& name, bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::span<const ui::FigureLine> lines_;
    std::vector<bool> visible_;  // per line
    std::vector<ui::FigureLine> shown_;
    std::span<const ui::FigureBlock> blocks_;
    mutable QImage picture_;
    mutable std::future<QImage> pictureAhead_;
};

}  // namespace evaluation
