// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// The screen reader bridge connects to the session bus when the first window is made,
// and waits for it (a bus started on demand takes some 10 ms); a thread of its own
// starts that connection as soon as the application exists, so the title is made
// meanwhile. Call once the application object exists (from its constructor on: a
// routine added with qAddPreRoutine); it returns at once.
void warmSessionBus();

// Without a session bus in the environment, the bus library starts its launcher, which
// looks for the bus started on demand for this display before (some 10 ms, and again
// at every start); this finds that bus the same way, at once, and puts its address in
// the environment. Call before the application and any thread exist.
void findAutolaunchedSessionBus(int argc, char** argv);

}  // namespace app
