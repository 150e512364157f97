#pragma once

// A cell of the puzzle grid, row and column counted from 1: the tests use the program's own cell type.

#include "shell/GridLine.h"
