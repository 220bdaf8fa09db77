// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that a failed write never destroys the previous one. Every
// file the programs write goes through here: documents, pictures, workbooks.
//
// The new contents go to a temporary file beside the target, which is flushed
// to the disk and renamed over the target only when every write succeeded. The
// rules for the target:
//   - A symbolic link is written through to the file it names, also when that
//     file does not exist yet; the link stays.
//   - An existing target must be a regular file the user may write: otherwise
//     nothing is written and the reason is given ("Permission denied",
//     "Is a directory", "not a regular file" for devices, FIFOs and sockets).
//   - The old file's permissions, owner and group are kept; a new file gets
//     0666 less the umask.
//   - Where a renamed copy could not take the old file's place unchanged (the
//     folder may not be written, the file has more than one link, or its owner
//     or group cannot be given to a new file), the file is rewritten in place:
//     room for the new contents is reserved first, so a full disk still leaves
//     the old contents, and the write is flushed before success is reported.
// A failure gives false and the system's reason ("No space left on device")
// in `error`; no temporary file is left behind.

#include <functional>
#include <string>

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// For producers that write a file themselves (picture and workbook
// libraries). `produce` fills the temporary file, given both as a descriptor
// open for writing (empty, at offset 0) and as a path; it may write through
// either (write(fd), fdopen(dup(fd)), a QFile opened on fd, fopen(path, "wb"))
// but must close whatever it opens itself, must not close `fd`, and must leave
// the file at `path` (no removing and re-creating it). It returns false with
// a reason for a failure of its own. The same rules apply as above; for an
// in-place write the producer fills a temporary file elsewhere, whose bytes
// are then copied into the target.
using FileProducer = std::function<bool(int fd, const std::string& path, std::string& error)>;
bool WriteFileWith(const std::string& path, const FileProducer& produce, std::string& error);

// Writes every byte to `fd` (a producer's file, a pipe, standard output) at its
// current offset, going on after an interrupted or partial write; false with
// the system's reason.
bool WriteAllTo(int fd, const std::string& bytes, std::string& error);
