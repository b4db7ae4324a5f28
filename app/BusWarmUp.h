// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// The screen reader bridge connects to the session bus when the first window is made,
// and waits for it (a bus started on demand takes some 10 ms); a thread of its own
// starts that connection as soon as the application exists, so the title is made
// meanwhile. Call once the application object exists (from its constructor on: a
// routine added with qAddPreRoutine); it returns at once.
void warmSessionBus();

}  // namespace app
