// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ImageWriters.h"

#include <jpeglib.h>
#include <jerror.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "report/CDib.h"

namespace {

const char kInvalidInput[] = "Invalid input data";

// Pixel data a BMP file can address: its file size field has 32 bits.
constexpr std::uint64_t kMaxBmpImage = 0xFFFFFFFFull - 54;

// The bytes of the stored rows, or 0 when the DIB is not a whole 24-bit bottom-up picture.
std::uint64_t ImageBytes(const CDib& dib) {
  const BitmapInfoHeader& h = dib.header;
  if (h.size != 40 || h.bitCount != 24 || h.width < 1 || h.height < 1) return 0;
  const std::uint64_t bytes = CDib::RowBytes(h.width, h.bitCount) * static_cast<std::uint64_t>(h.height);
  return bytes <= dib.bits.size() ? bytes : 0;
}

// Pixels per metre as whole dots per inch for the JFIF density (16 bits); 0
// when the DIB states no usable resolution.
int DotsPerInch(std::int32_t pelsPerMeter) {
  if (pelsPerMeter <= 0) return 0;
  const long dpi = std::lround(pelsPerMeter * 0.0254);
  return dpi >= 1 && dpi <= 65535 ? static_cast<int>(dpi) : 0;
}

// libjpeg reports a fatal error through error_exit, whose standard form ends
// the process. Ours keeps the library's message and returns to the setjmp in
// Compress instead.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int writeErrno;  // the system's reason when writing the file failed
};

void JpegErrorExit(j_common_ptr cinfo) {
  JpegErrors* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  // The library only guesses at a failed write ("out of disk space?"); the
  // system's reason is still in errno here.
  errors->writeErrno = cinfo->err->msg_code == JERR_FILE_WRITE ? errno : 0;
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are not printed on standard error.
void JpegOutputMessage(j_common_ptr) {}

// Only plain C objects live in this frame, so leaving it by longjmp skips no destructor.
bool Compress(const CDib& dib, int quality, std::FILE* file, JpegErrors& errors) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegErrorExit;
  errors.manager.output_message = JpegOutputMessage;
  errors.message[0] = '\0';
  errors.writeErrno = 0;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  const int width = dib.header.width;
  const int height = dib.header.height;
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // The defaults halve the chroma both ways (4:2:0); 4:4:4 keeps every pixel's colour.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  const int xDpi = DotsPerInch(dib.header.xPelsPerMeter);
  const int yDpi = DotsPerInch(dib.header.yPelsPerMeter);
  if (xDpi > 0 && yDpi > 0) {
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = static_cast<UINT16>(xDpi);
    cinfo.Y_density = static_cast<UINT16>(yDpi);
  }
  jpeg_start_compress(&cinfo, TRUE);

  // Picture rows top first: output row i is stored row height - 1 - i, and
  // each pixel's B, G, R become R, G, B.
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              static_cast<JDIMENSION>(width) * 3, 1);
  for (int i = 0; i < height; ++i) {
    const std::uint8_t* from = dib.Row(height - 1 - i);
    JSAMPLE* to = row[0];
    for (int x = 0; x < width; ++x, from += 3, to += 3) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
    jpeg_write_scanlines(&cinfo, row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

void PutLe(std::uint8_t*& p, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *p++ = static_cast<std::uint8_t>(value >> (8 * i));
}

std::string Reason(int err) { return err ? std::strerror(err) : "write failed"; }

std::FILE* OpenForWriting(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) error = "Cannot open " + path + ": " + Reason(errno);
  return file;
}

// Closes a file written through the stream overloads; a failure of the close
// itself (data that never reached the disk) also counts.
bool CloseWritten(std::FILE* file, bool ok, std::string& error) {
  errno = 0;
  if (std::fclose(file) != 0 && ok) {
    error = Reason(errno);
    return false;
  }
  return ok;
}

}  // namespace

bool WriteJpeg(const CDib* dib, int quality, std::FILE* file, std::string& error) {
  error.clear();
  if (!dib || !file || quality < 0 || quality > 100 || ImageBytes(*dib) == 0) {
    error = kInvalidInput;
    return false;
  }
  JpegErrors errors;
  if (!Compress(*dib, quality, file, errors)) {
    error = errors.message[0] ? errors.message : "JPEG compression failed";
    if (errors.writeErrno) error += " (" + Reason(errors.writeErrno) + ")";
    return false;
  }
  return true;
}

bool WriteJpeg(const CDib* dib, int quality, const std::string& path, std::string& error) {
  error.clear();
  if (!dib || quality < 0 || quality > 100 || path.empty() || ImageBytes(*dib) == 0) {
    error = kInvalidInput;
    return false;
  }
  std::FILE* file = OpenForWriting(path, error);
  if (!file) return false;
  return CloseWritten(file, WriteJpeg(dib, quality, file, error), error);
}

bool WriteBmp(std::FILE* file, const CDib& dib, std::string& error) {
  error.clear();
  const std::uint64_t image = ImageBytes(dib);
  if (!file || image == 0 || image > kMaxBmpImage) {
    error = kInvalidInput;
    return false;
  }
  const BitmapInfoHeader& h = dib.header;
  std::uint8_t head[54];
  std::uint8_t* p = head;
  PutLe(p, 0x4D42, 2);  // "BM"
  PutLe(p, static_cast<std::uint32_t>(54 + image), 4);
  PutLe(p, 0, 2);
  PutLe(p, 0, 2);
  PutLe(p, 54, 4);
  PutLe(p, h.size, 4);
  PutLe(p, static_cast<std::uint32_t>(h.width), 4);
  PutLe(p, static_cast<std::uint32_t>(h.height), 4);
  PutLe(p, h.planes, 2);
  PutLe(p, h.bitCount, 2);
  PutLe(p, h.compression, 4);
  PutLe(p, static_cast<std::uint32_t>(image), 4);
  PutLe(p, static_cast<std::uint32_t>(h.xPelsPerMeter), 4);
  PutLe(p, static_cast<std::uint32_t>(h.yPelsPerMeter), 4);
  PutLe(p, h.clrUsed, 4);
  PutLe(p, h.clrImportant, 4);

  errno = 0;
  const bool written = std::fwrite(head, 1, sizeof head, file) == sizeof head &&
                       std::fwrite(dib.bits.data(), 1, static_cast<std::size_t>(image), file) == image &&
                       std::fflush(file) == 0;
  if (!written) {
    error = Reason(errno);
    return false;
  }
  return true;
}

bool WriteBmp(const std::string& path, const CDib& dib, std::string& error) {
  error.clear();
  if (path.empty() || ImageBytes(dib) == 0) {
    error = kInvalidInput;
    return false;
  }
  std::FILE* file = OpenForWriting(path, error);
  if (!file) return false;
  return CloseWritten(file, WriteBmp(file, dib, error), error);
}
