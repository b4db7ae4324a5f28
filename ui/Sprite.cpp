// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Sprite.h"

namespace ui {

void Sprite::start(Surface& target, const Surface& sprite, const Surface& mask, int w, int h)
{
    target_ = &target;
    sprite_ = &sprite;
    mask_ = &mask;
    w_ = w;
    h_ = h;
    // The only allocation of a run; steps reuse this buffer.
    saved_.resize(w, h);
    saved_.bitBlt(0, 0, w_, h_, target, x_, y_, RasterOp::Copy);
    unseenStep_ = false;
    covering_ = true;
}

void Sprite::step(int nx, int ny, bool minimized, const std::function<void(Surface&)>& between,
                  const std::function<void()>& processEvents)
{
    if (minimized || target_ == nullptr)
        return;
    Surface& target = *target_;

    // Restore before anything else so the old sprite never reaches the saved background.
    if (!unseen_ || covering_)
        target.bitBlt(x_, y_, w_, h_, saved_, 0, 0, RasterOp::Copy);
    covering_ = false;
    if (between)
        between(target);
    if (processEvents)
        processEvents();
    x_ = nx;
    y_ = ny;
    if (unseen_)
        unseenStep_ = true;
    else
        drawWhereItStands(target);
}

void Sprite::settle()
{
    if (!unseenStep_ || target_ == nullptr)
        return;
    unseenStep_ = false;
    drawWhereItStands(*target_);
}

void Sprite::drawWhereItStands(Surface& target)
{
    // Save before the mask and the picture go in, so the new sprite stays out of it too.
    saved_.bitBlt(0, 0, w_, h_, target, x_, y_, RasterOp::Copy);
    target.bitBlt(x_, y_, w_, h_, *mask_, 0, 0, RasterOp::And);
    target.bitBlt(x_, y_, w_, h_, *sprite_, 0, 0, RasterOp::Invert);
    covering_ = true;
}

}  // namespace ui
