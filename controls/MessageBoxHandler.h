#pragma once
// Installs the QMessageBox implementation of ShowMessage for the program.
void InstallMessageBoxHandler();
