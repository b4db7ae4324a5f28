// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

namespace app {

void warmFontConfiguration()
{
    // Parsing the configuration is most of what the first font lookup costs. Fontconfig
    // is safe to initialise from two threads: should Qt ask before this is done, each
    // reads it and one copy is dropped, so nothing can go wrong, only nothing is won.
    // A batch thread does not push the starting program off its processor the moment
    // it is made, and it runs on another processor, where there is one, so it does not
    // share the program's either.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&attributes, SCHED_BATCH);
    const sched_param normal{};
    pthread_attr_setschedparam(&attributes, &normal);
    cpu_set_t others;
    const int mine = sched_getcpu();
    if (mine >= 0 && sched_getaffinity(0, sizeof others, &others) == 0 && CPU_COUNT(&others) > 1) {
        CPU_CLR(mine, &others);
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    pthread_t thread;
    const auto initialise = [](void*) -> void* {
        FcInit();
        return nullptr;
    };
    // Should the policy be refused, a thread as any other will do.
    if (pthread_create(&thread, &attributes, initialise, nullptr) != 0) {
        pthread_attr_setinheritsched(&attributes, PTHREAD_INHERIT_SCHED);
        pthread_create(&thread, &attributes, initialise, nullptr);
    }
    pthread_attr_destroy(&attributes);
}

}  // namespace app
