#pragma once
// Program sections of the thirty-program file: the program name, then 4 input
// and 8 output blocks in the file's own field order (band gain index before
// frequency, channel names last), 16-bit words and bytes, no header or count.

#include "model/ProgramRecord.h"

class CArchive;

namespace ProgramsFile {

inline constexpr int kProgramCount = 30;

void StoreProgram(CArchive& ar, const ProgramRecord& program);

// Reads one section. Channel names longer than 8 keep their first 8, switches
// read as 0 or 1, and every code that has a range is held to the range the
// processor's own stored programs lie in on that model. The routing bits,
// extra 2, the gate off and the spare byte are taken as they stand, as a reply
// from the processor is. A short section leaves the archive failed.
void LoadProgram(CArchive& ar, ProgramRecord& program, int model);

// The K240 has no noise gate: its inputs' gate fields are kept at 0.
void ClearGates(ProgramRecord& program);

}  // namespace ProgramsFile
