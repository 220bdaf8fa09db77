#pragma once
// The shell's compiled resources (artwork, desktop files) live in a static library,
// whose resource initialiser the linker may drop: call this before using ":/icons/..."
// or ":/desktop/...". Safe to call any number of times.
void InitAppResources();
