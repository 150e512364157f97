// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fake platform with its message and input boxes said by the game's own voice, as the program
// wires them when it speaks for itself.

#include "platform/QtGameVoice.h"
#include "support/FakePlatform.h"

struct SpokenFakePlatform {
    FakePlatform fake;
    SpokenDialogs dialogs{fake.dialogs};
    Platform platform{dialogs,     fake.clock,      fake.systemFolder, fake.sound,
                      fake.random, fake.saveDialog, fake.printDialog,  fake.folder.path()};
};
