#pragma once
// Replaces a file's contents atomically: the bytes go to a temporary file in the
// same folder, which is flushed and renamed over the target only when every
// write succeeded. On failure the previous file is left as it was.

#include <string>

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);
