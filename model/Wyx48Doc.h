#pragma once
// The program's one document: the device image its form edits, the 30 stored
// programs of the processor as the program knows them, and the model code.
// Serialize is the single-program file, SerializePrograms the thirty-program
// file; both work on byte archives, and the shell reads and writes the files.
//
// A load that fails (short, damaged, or longer than a file of its kind) leaves
// the document exactly as it was and leaves the archive failed.

#include "model/AudioData.h"
#include "model/ProgramRecord.h"
#include "model/ProgramsFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CArchive;

class CWyx48Doc {
public:
    using Bytes = std::vector<std::uint8_t>;

    CWyx48Doc();
    CWyx48Doc(const CWyx48Doc&) = delete;
    CWyx48Doc& operator=(const CWyx48Doc&) = delete;

    // Model code (kModelK480, kModelK360, kModelK240); clears every input's gate
    // threshold, raising its gate flag.
    void SetModel(int model);
    // New-document path of the start page: the title becomes empty.
    bool OnNewDocument();

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    // Single-program file: the image's current program.
    void Serialize(CArchive& ar);
    // Thirty-program file: the 30 stored-program slots.
    void SerializePrograms(CArchive& ar);

    // The same files as whole byte buffers, for the shell's file handling.
    // The loads return false on a short or damaged file, changing nothing.
    Bytes SaveProgramFile();
    bool LoadProgramFile(const Bytes& data);
    Bytes SaveProgramsFile();
    bool LoadProgramsFile(const Bytes& data);

    CAudio_Data m_AudioData;
    std::array<ProgramRecord, ProgramsFile::kProgramCount> m_Programs;
    ProgramRecord m_WorkProgram;
    int m_nModel = kModelK480;

private:
    std::string m_strTitle;
};
