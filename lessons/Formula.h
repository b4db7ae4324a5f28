// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace lessons {

// A borderless box showing a formula picture (SVG from the assets): at its natural
// size from the top left corner, or scaled to fill the box.
class Formula : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool scaled READ scaled WRITE setScaled)
public:
    explicit Formula(QWidget* parent = nullptr);
    ~Formula() override;

    QString picture() const { return picture_; }
    void setPicture(const QString& resource);
    bool scaled() const { return scaled_; }
    void setScaled(bool scaled);

    // The picture's own size; empty when it could not be read.
    QSize naturalSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    bool scaled_ = false;
    QSvgRenderer* renderer_ = nullptr;
    // The picture rendered once at the box's size and the screen's pixel density.
    QImage rendered_;
};

}  // namespace lessons
