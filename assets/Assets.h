#pragma once

namespace assets {

// Registers the compiled-in pictures under ":/assets/".
void load();

}  // namespace assets
