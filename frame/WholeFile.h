#pragma once
// Reading and writing a file whole: the program files and the document's Save
// go through here.
//
// A read takes a regular file only and never more than a limit, so a device,
// a FIFO or a socket neither blocks the program nor fills its memory. A write
// too leaves anything but a regular file alone. It goes to a temporary file
// beside the old one, which replaces it only once every byte is written, so a
// full disk leaves the old file as it was.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WholeFile {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes. False, with bytes untouched, when path is no regular file,
// cannot be read, or holds more than limit bytes.
bool Read(const QString& path, std::size_t limit, Bytes& bytes);

// Writes bytes as the file's whole content; false when any step fails, and
// then the old file is unchanged. False, without opening it, when path names
// anything but a regular file (through a link, its target). In a folder the
// user may not write to there is no room for the temporary file: there an
// existing file the user may write is written in place, and only there can a
// failed write damage it.
bool Write(const QString& path, const std::uint8_t* data, std::size_t size);
inline bool Write(const QString& path, const Bytes& bytes) { return Write(path, bytes.data(), bytes.size()); }

}  // namespace WholeFile
