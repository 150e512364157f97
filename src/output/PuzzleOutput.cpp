#include "output/PuzzleOutput.h"

namespace output {

// Placeholders until the output commands are built.
void SavePuzzle(const modVars&, Platform&) {}
void PrintPuzzle(modVars&, Platform&, const BoardHooks&) {}
void BraillePuzzle(modVars&, Platform&, const BoardHooks&) {}

} // namespace output
