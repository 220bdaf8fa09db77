#pragma once
// The pick dialogs' compiled resources (the case pictures and the side bar's pick
// button icons) live in a static library, whose resource initialiser the linker may
// drop: call this before using ":/pick/...". The dialogs call it themselves.
//
// The side bar's pick buttons: ":/pick/icons/pick-active.svg" (the look while the
// mouse is over the button) and ":/pick/icons/pick-plain.svg".

void InitPickResources();
