// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the processor runs AVX2, asked once: the generator's counting and drawing loops have a
// copy for it. LEXOMIR_NO_AVX2 in the environment says no, as a processor without it would, so the
// plain copies can be run and tested on any machine.
bool ProcessorHasAvx2();
