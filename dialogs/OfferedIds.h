#pragma once
// The device IDs the program offers (g_DeviceIdTable: every ID at start-up,
// after a search those that answered) as a drop-down list, shared by the
// connect and device dialogs.

class QComboBox;

// Fills the list with "%d" of every offered ID in ascending order, selects
// the first and returns it; 0 when none is offered.
int FillOfferedIds(QComboBox& box);
