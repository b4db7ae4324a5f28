// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Surface.h"

#include <functional>

namespace ui {

// A small picture that moves over a surface without disturbing what is drawn
// underneath: the background under it is saved before it is drawn and put back before
// it moves on, and it is combined with the background through a mask.
//
// `sprite` is black wherever the picture is transparent; `mask` is white there and
// black wherever the picture covers the background. Only their top left w x h pixels
// are used. The images and the save buffer live as long as the Sprite: a step
// allocates nothing.
class Sprite {
public:
    // Sizes the save buffer to w x h and copies the target's w x h pixels at the current
    // corner (x(), y(): 0, 0 before the first step, else the last corner, which a new
    // start keeps) into it. Nothing is drawn.
    void start(Surface& target, const Surface& sprite, const Surface& mask, int w, int h);

    // One move to the corner (nx, ny). `between` draws after the restore and before the
    // save (so what it draws under the new place reappears after the sprite has passed);
    // `processEvents` lets pending events run there. Skipped entirely while `minimized`.
    void step(int nx, int ny, bool minimized, const std::function<void(Surface&)>& between,
              const std::function<void()>& processEvents);

    // For steps no one watches (a picture's, or those of a frame but its last): a step
    // puts back the ground the sprite covers, if it is drawn, then only moves the corner
    // and draws `between`; settle() then draws the sprite once where it stands. That
    // leaves the pixels every restore, save and draw of the steps would have left, also
    // when steps and settles take turns.
    void setUnseen(bool unseen) { unseen_ = unseen; }
    void settle();

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    // Saves the ground under the corner, then draws the sprite there.
    void drawWhereItStands(Surface& target);

    Surface* target_ = nullptr;
    const Surface* sprite_ = nullptr;
    const Surface* mask_ = nullptr;
    Surface saved_;
    int w_ = 0, h_ = 0, x_ = 0, y_ = 0;
    bool unseen_ = false;
    bool unseenStep_ = false;  // a step since start() that settle() has not drawn yet
    bool covering_ = false;  // what saved_ holds belongs back on the target before a move
};

}  // namespace ui
