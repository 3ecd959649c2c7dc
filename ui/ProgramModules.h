#pragma once

// Parts of the program that bring large libraries with them (Qt Multimedia for the sounds, Qt
// Print Support for the printer dialog) live in modules of their own, lib/norrel/NAME.so beside
// the program's folder, loaded when first used, so that the program does not load those libraries
// at its start.
namespace ui {

// The function named symbol of the module at moduleFromProgram (a path from the program's folder),
// or null when the module cannot be loaded; then the reason is said once on standard error, after
// what (e.g. "no sounds").
void (*moduleFunction(const char* moduleFromProgram, const char* symbol, const char* what))();

} // namespace ui
