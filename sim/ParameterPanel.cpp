// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ParameterPanel.h"

#include "ui/TextFormat.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace sim {

namespace {

// Positions inside the panel are kept in twips, as the form was laid out; 15 twips
// make one pixel.
int fromTwips(double twips)
{
    // Rounds to the nearest pixel rather than cutting off: 400 twips is 26.67 and becomes 27.
    return static_cast<int>(std::lround(twips / 15.0));
}
double toTwips(int pixels)
{
    return pixels * 15.0;
}

void setTopTwips(QWidget* w, double twips)
{
    w->move(w->x(), fromTwips(twips));
}
double heightTwips(const QWidget* w)
{
    return toTwips(w->height());
}

}  // namespace

ParameterPanel::ParameterPanel(const PanelControls& controls) : c_(controls) { }

void ParameterPanel::place(QSize areaInner, qreal density)
{
    PanelW = c_.panel->width();
    PanelH = c_.panel->height();
    // With an area 800 wide and a panel 200 wide, left is 595 and PanelX 604.
    const int left = areaInner.width() - PanelW - 5;
    const int top = areaInner.height() - PanelH - 5;
    c_.panel->move(left, top);
    PanelX = left + 9;
    PanelY = top + 9;
    onSurface_ = ui::surfacePixels(QRect(PanelX, PanelY, PanelW, PanelH), density);
    // The buffer has exactly the size of the surface rectangle, so open() and close() copy pixel
    // for pixel without scaling. This must follow each change of panel size or density.
    PicCopy1.resize(onSurface_.width(), onSurface_.height());
}

void ParameterPanel::whitenBackground()
{
    PicCopy1.whiteness(0, 0, PicCopy1.width(), PicCopy1.height());
}

bool ParameterPanel::isOpen() const
{
    // Asks about the panel's own shown state relative to its parent, so the answer stays true
    // while the window itself is hidden.
    return c_.panel->isVisibleTo(c_.panel->parentWidget());
}

bool ParameterPanel::open(const ui::Surface& window)
{
    // A second call while open must not copy again, or it would replace the background saved by
    // the first.
    if (isOpen())
        return false;
    const QRect& r = onSurface_;
    PicCopy1.bitBlt(0, 0, r.width(), r.height(), window, r.x(), r.y(), ui::RasterOp::Copy);
    c_.panel->show();
    return true;
}

bool ParameterPanel::close(ui::Surface& window)
{
    if (!isOpen())
        return false;
    c_.panel->hide();
    const QRect& r = onSurface_;
    // The rectangle returns as it was at open(), or white if whitenBackground() ran in between.
    window.bitBlt(r.x(), r.y(), r.width(), r.height(), PicCopy1, 0, 0, ui::RasterOp::Copy);
    return true;
}

bool ParameterPanel::arrange(std::int16_t noKasus)
{
    if (noKasus != 1 && noKasus != 2)
        return false;  // both fields: every group at its design place
    // The panel's top in drawing-area pixels is added to the twips as a number.
    const double panelTop = c_.panel->y();
    QWidget* first = noKasus == 1 ? static_cast<QWidget*>(c_.FrameBz) : c_.FrameE;
    if (noKasus == 1) {
        c_.LabelBz->setText(QStringLiteral("B"));
        c_.LabelBz->adjustSize();
        c_.FrameE->hide();
        c_.FrameBz->show();
    } else {
        c_.FrameE->show();
        c_.FrameBz->hide();
    }
    // Each top follows from the one above in twips; only the result becomes pixels.
    const double firstTop = panelTop + 400;
    // With the panel at y 100 and a first group 60 pixels high, firstTop is 500 and posTop 500 +
    // 900 + 200 = 1600, which lands on pixel 107. Adding in twips keeps rounding errors from
    // piling up down the column.
    const double posTop = firstTop + heightTwips(first) + 200;
    const double velTop = posTop + heightTwips(c_.FramePos) + 200;
    const double buttonsTop = velTop + heightTwips(c_.FrameVel) + (noKasus == 1 ? 300 : 200);
    setTopTwips(first, firstTop);
    setTopTwips(c_.FramePos, posTop);
    setTopTwips(c_.FrameVel, velTop);
    const int buttonsHeight = fromTwips(noKasus == 1 ? 400 : 300);
    for (QPushButton* b : {c_.ComReset, c_.ComClose}) {
        setTopTwips(b, buttonsTop);
        b->resize(b->width(), buttonsHeight);
    }
    return true;
}

model::PanelCorner ParameterPanel::corner() const
{
    return {double(c_.panel->x()), double(c_.panel->y())};
}

bool ParameterPanel::covers(QPoint windowPos, QSize size) const
{
    // Both comparisons are strict: with the panel at x 500, a picture 40 wide at x 460 only
    // touches it and does not count, while at 461 it does.
    return windowPos.x() + size.width() > c_.panel->x() && windowPos.y() + size.height() > c_.panel->y();
}

QString ParameterPanel::fieldText(float value)
{
    return ui::numberText(value);
}
QString ParameterPanel::velocityText(double value)
{
    return ui::numberText(value);
}
QString ParameterPanel::positionText(double value)
{
    // Floor goes down for negative values too: -2.5 shows as -3, where a plain cast would give -2.
    return ui::numberText(static_cast<long long>(std::floor(value)));
}

}  // namespace sim
