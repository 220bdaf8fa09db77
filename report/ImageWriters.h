// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files of the plots, written from a 24-bit bottom-up DIB: JPEG
// through libjpeg, and Windows BMP by our own writer. Both write to an open
// stream or to a path; a caller that must keep an older file intact writes a
// temporary file beside it and renames it over the old one.
//
// Each returns true on success and otherwise false with the reason in error:
// "Invalid input data" for a picture or argument they cannot write, "Cannot
// open PATH: reason" for a file that cannot be created, the JPEG library's own
// message when compression fails, or the system's reason for a failed write.

#include <cstdio>
#include <string>

class CDib;

// Baseline JPEG of the picture at the quality (0..100), RGB, top row first,
// every component at full resolution (no chroma subsampling, so one-pixel
// coloured lines stay sharp) and the DIB's resolution as the JFIF density in
// dots per inch.
bool WriteJpeg(const CDib* dib, int quality, std::FILE* file, std::string& error);
bool WriteJpeg(const CDib* dib, int quality, const std::string& path, std::string& error);

// The 14-byte file header (type "BM", file size 54 + image size, pixel data at
// 54), the 40-byte header with its image size filled in (and the resolution
// the DIB states), then the rows as stored.
bool WriteBmp(std::FILE* file, const CDib& dib, std::string& error);
bool WriteBmp(const std::string& path, const CDib& dib, std::string& error);
