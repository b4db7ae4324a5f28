// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/WindowIds.h"
#include "lessons/WindowIds.h"
#include "shell/WindowIds.h"
#include "sim/WindowIds.h"

#include <QString>

#include <span>

// Every window of the courseware, for what looks at all of them at once: the tests and
// the benchmarks. Each subsystem owns its own ids.
namespace courseware::win {

using namespace shell::win;
using namespace lessons::win;
using namespace sim::win;
using namespace evaluation::win;

inline constexpr int kCount = 32;

inline QString name(ui::WinId id)
{
    for (std::span<const ui::WindowName> names : {std::span<const ui::WindowName>(shell::win::kNames),
                                                  std::span<const ui::WindowName>(lessons::win::kNames),
                                                  std::span<const ui::WindowName>(sim::win::kNames),
                                                  std::span<const ui::WindowName>(evaluation::win::kNames)})
        for (const ui::WindowName& n : names)
            if (n.id == id)
                return QLatin1String(n.name);
    return QStringLiteral("window %1").arg(static_cast<int>(id));
}

}  // namespace courseware::win
