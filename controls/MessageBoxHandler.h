#pragma once
// Installs the QMessageBox implementation of ShowMessage for the program.
// A box opens over the window that caused it and is wide enough for its
// caption in a window manager's title bar.
void InstallMessageBoxHandler();
