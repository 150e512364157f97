// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProcessorFeatures.h"

#include <QtGlobal>

bool ProcessorHasAvx2() {
    // Worked out on the first call and then kept, so setting the variable later changes nothing;
    // any value counts.
    static const bool has = [] {
        if (qEnvironmentVariableIsSet("LEXOMIR_NO_AVX2"))
            return false;
#if defined(__GNUC__) && defined(__x86_64__)
        return __builtin_cpu_supports("avx2") != 0;
#else
        return false;
#endif
    }();
    return has;
}
