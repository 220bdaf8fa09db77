// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files from a DIB: the exact bytes of a BMP, a JPEG decoded back with
// libjpeg and its header read back, and failures reported with their reason.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "report/CDib.h"
#include "tests/TestSupport.h"
#include "report/ImageWriters.h"

namespace {

// Puts small DIB pictures through WriteBmp and WriteJpeg and judges the results from the files on
// disk. BMP files are loaded with ReadAll and compared as bytes or through Le. JPEG files take two
// routes: Decode runs libjpeg for the pixels, and ReadJpegHeader walks the markers for density and
// sampling. CDib keeps rows bottom-up in blue, green, red order while decoded pixels are top-down
// in red, green, blue, so comparisons have to turn both around. The fixture's dir_ holds the
// pictures that get written.
std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian read, started at the highest byte so that later bytes shift in below it: 76 BE 0B
// 00 (hex) gives 0x0BBE76 = 769654. The caller makes sure that at + bytes lies within the vector;
// four bytes is the most that fits the result.
unsigned Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  unsigned v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

using ImageFiles = quarzel_test::TempDirTest;

// Red grows to the right, green downwards, blue is fixed: smooth enough for
// JPEG, and every corner differs, so a flipped or mirrored picture shows.
CDib Gradient(int width, int height) {
  // Both sides must be at least 2, because the colour steps divide by side - 1. At width 161 red
  // runs from 0 at x = 0 through 127 at x = 80 to 255 at x = 160.
  CDib dib;
  // EXPECT instead of ASSERT: googletest's fatal checks return without a value, which a function
  // returning a CDib cannot do.
  EXPECT_TRUE(dib.Create(width, height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      dib.SetPixel(x, y, static_cast<unsigned char>(255 * x / (width - 1)),
                   static_cast<unsigned char>(255 * y / (height - 1)), 96);
  return dib;
}

TEST(Dib, RowsArePaddedToFourBytesAndStoredBottomUp) {
  CDib dib;
  ASSERT_TRUE(dib.Create(641, 400));
  // 641 pixels take 1923 bytes, rounded up to 1924; 400 such rows make 769600.
  EXPECT_EQ(dib.Stride(), 1924u);
  EXPECT_EQ(dib.header.sizeImage, 769600u);
  EXPECT_EQ(dib.bits.size(), 769600u);
  dib.SetPixel(0, 0, 1, 2, 3);  // top-left of the picture: the start of the last stored row
  // Row 399 is the last of the 400 stored rows. Blue comes first in memory, so the colour 1, 2, 3
  // lies there as 3, 2, 1.
  EXPECT_EQ(dib.bits[399 * 1924 + 0], 3);
  EXPECT_EQ(dib.bits[399 * 1924 + 2], 1);
  for (int bad : {0, -1, CDib::kMaxSide + 1}) EXPECT_FALSE(dib.Create(bad, 10)) << bad;
  // The refused calls also dropped the 641 x 400 pixels, so a failed Create does not leave the
  // earlier picture behind.
  EXPECT_TRUE(dib.bits.empty());
}

TEST_F(ImageFiles, BmpOfAnOddWidthByteForByte) {
  // 3 x 2 pixels: rows of 9 bytes padded to 12.
  CDib dib;
  ASSERT_TRUE(dib.Create(3, 2));
  dib.SetPixel(0, 0, 0xFF, 0x00, 0x00);
  dib.SetPixel(2, 0, 0x00, 0x00, 0xFF);
  // Three different channel values in the bottom row: a swapped channel order or swapped rows
  // would move these bytes.
  dib.SetPixel(1, 1, 0x10, 0x20, 0x30);
  const std::string path = dir_ + "/small.bmp";
  std::string error;
  ASSERT_TRUE(WriteBmp(path, dib, error)) << error;
  // 78 is 14 + 40 bytes of headers plus two rows of 12. C4 0E is 0x0EC4 = 3780 pixels per metre,
  // which is 96 / 0.0254 rounded.
  const std::vector<unsigned char> expected = {
      'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,        // file header
      40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,      // size, width, height, planes, bits
      0, 0, 0, 0, 24, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0,  // compression, image size, 96 dpi
      0, 0, 0, 0, 0, 0, 0, 0,                                // colour counts
      0, 0, 0, 0x30, 0x20, 0x10, 0, 0, 0, 0, 0, 0,           // bottom row first
      0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0,              // then the top row
  };
  EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(ImageFiles, BmpOfTheViewSize) {
  const CDib dib = Gradient(641, 400);
  const std::string path = dir_ + "/view.bmp";
  std::string error;
  ASSERT_TRUE(WriteBmp(path, dib, error)) << error;
  const std::vector<unsigned char> file = ReadAll(path);
  // Fatal, because the reads below use fixed offsets and the last comparison runs over 769600
  // bytes from offset 54.
  ASSERT_EQ(file.size(), 769654u);
  EXPECT_EQ(Le(file, 2, 4), 769654u);   // file size
  EXPECT_EQ(Le(file, 10, 4), 54u);      // pixel offset
  EXPECT_EQ(Le(file, 18, 4), 641u);
  EXPECT_EQ(Le(file, 22, 4), 400u);
  EXPECT_EQ(Le(file, 34, 4), 769600u);  // image size
  EXPECT_EQ(Le(file, 38, 4), 3780u);    // 96 dpi across
  EXPECT_EQ(Le(file, 42, 4), 3780u);    // and down
  EXPECT_TRUE(std::equal(dib.bits.begin(), dib.bits.end(), file.begin() + 54));
}

// The defaults of progressive and allQuantOne are the opposite of what the JPEG test expects, so a
// field left unfilled fails the test instead of passing unnoticed.
struct Decoded {
  int width = 0, height = 0, components = 0;
  bool progressive = true;
  bool allQuantOne = false;
  std::vector<unsigned char> rgb;  // top row first
};

// manager has to stay the first member: libjpeg hands back a pointer to it, and DecodeErrorExit
// casts that pointer to the whole struct to reach jump.
struct DecodeErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's default handler ends the process, and a replacement must not return to the library
// either. The jump lands in Decode, which then returns false.
void DecodeErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<DecodeErrors*>(cinfo->err)->jump, 1); }

bool Decode(const std::vector<unsigned char>& data, Decoded& out) {
  jpeg_decompress_struct cinfo;
  DecodeErrors errors;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = DecodeErrorExit;
  // Returns 0 on the direct call and 1 when DecodeErrorExit jumps back. It has to come before the
  // libjpeg calls below, since a failing one needs a filled jump buffer.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  // libjpeg reads straight from this memory, so data must outlive the decompression.
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  out.progressive = cinfo.progressive_mode;
  // Quality 100 scales the standard tables to zero and libjpeg raises the entries to 1. Slot 0 is
  // luminance, slot 1 chrominance; a missing table counts as a mismatch.
  out.allQuantOne = true;
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < DCTSIZE2; ++i)
      if (!cinfo.quant_tbl_ptrs[t] || cinfo.quant_tbl_ptrs[t]->quantval[i] != 1) out.allQuantOne = false;
  jpeg_start_decompress(&cinfo);
  // The output size and component count are settled once decompression has started, so they are
  // read after that call.
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.components = cinfo.output_components;
  out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<size_t>(cinfo.output_scanline) * static_cast<size_t>(out.width) * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

TEST_F(ImageFiles, JpegDecodesToThePictureAtQualityHundred) {
  // Neither side is a multiple of 8 (161 = 20 * 8 + 1, 97 = 12 * 8 + 1), so partly filled blocks
  // at the right and bottom edges are tested too.
  const CDib dib = Gradient(161, 97);
  const std::string path = dir_ + "/view.jpg";
  std::string error;
  ASSERT_TRUE(WriteJpeg(&dib, 100, path, error)) << error;
  EXPECT_TRUE(error.empty());

  Decoded d;
  ASSERT_TRUE(Decode(ReadAll(path), d));
  EXPECT_EQ(d.width, 161);
  EXPECT_EQ(d.height, 97);
  EXPECT_EQ(d.components, 3);
  EXPECT_FALSE(d.progressive);
  EXPECT_TRUE(d.allQuantOne);  // quality 100 with baseline tables

  // Every pixel within a few levels of the picture, the mean within one.
  long total = 0;
  int worst = 0;
  for (int y = 0; y < d.height; ++y) {
    const unsigned char* stored = dib.Row(d.height - 1 - y);
    for (int x = 0; x < d.width; ++x) {
      const unsigned char* got = &d.rgb[(static_cast<size_t>(y) * 161 + static_cast<size_t>(x)) * 3];
      const int want[3] = {stored[x * 3 + 2], stored[x * 3 + 1], stored[x * 3]};
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(got[c] - want[c]);
        total += diff;
        worst = std::max(worst, diff);
      }
    }
  }
  EXPECT_LE(worst, 6);
  // 161 * 97 * 3 = 46851 samples, so the summed error must stay below 46851.
  EXPECT_LT(static_cast<double>(total) / (161.0 * 97 * 3), 1.0);
}

// The JFIF density and the sampling factors of the frame header, read from
// the file's markers.
struct JpegHeader {
  // units is a single byte in the file, so -1 can only mean that no JFIF segment was met.
  int units = -1, xDensity = 0, yDensity = 0;
  std::vector<int> sampling;  // h << 4 | v per component
};

// Succeeds on reaching a baseline frame header (C0). A progressive file, whose frame marker is C2,
// gives false.
bool ReadJpegHeader(const std::vector<unsigned char>& b, JpegHeader& out) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  const auto be = [&b](size_t at) { return b[at] << 8 | b[at + 1]; };
  for (size_t at = 2; at + 4 <= b.size() && b[at] == 0xFF;) {
    const int marker = b[at + 1];
    const size_t length = static_cast<size_t>(be(at + 2));
    const size_t data = at + 4;
    // The length field counts its own two bytes, so the segment ends at data + length - 2. This
    // check comes before the reads of the segment's contents.
    if (data + length - 2 > b.size()) return false;
    // Five bytes are compared because the identifier includes its closing zero, as the literal
    // does. After it come two version bytes, then units at 7 and the densities at 8 and 10.
    if (marker == 0xE0 && length >= 16 && std::equal(b.begin() + data, b.begin() + data + 5, "JFIF")) {
      out.units = b[data + 7];
      out.xDensity = be(data + 8);
      out.yDensity = be(data + 10);
    } else if (marker == 0xC0) {
      // Byte 5 is the component count, followed by three bytes per component: id, sampling, table
      // number. For three components the sampling bytes are at 7, 10 and 13.
      for (int c = 0; c < b[data + 5]; ++c) out.sampling.push_back(b[data + 6 + 3 * static_cast<size_t>(c) + 1]);
      return true;
    }
    at = data + length - 2;
  }
  return false;
}

TEST_F(ImageFiles, JpegStatesTheResolutionAndKeepsFullChroma) {
  struct Case {
    std::int32_t pelsPerMeter;
    int units, density;  // JFIF units 1: dots per inch; 0: an aspect ratio only
  } const cases[] = {{kScreenPelsPerMeter, 1, 96}, {7559, 1, 192}, {0, 0, 1}};
  // 7559 pixels per metre * 0.0254 = 192 per inch after rounding. Zero states no resolution, so
  // the file carries the plain ratio 1:1.
  for (const Case& c : cases) {
    CDib dib = Gradient(33, 17);
    dib.header.xPelsPerMeter = dib.header.yPelsPerMeter = c.pelsPerMeter;
    const std::string path = dir_ + "/density.jpg";
    std::string error;
    ASSERT_TRUE(WriteJpeg(&dib, 100, path, error)) << error;
    // Fresh in each round, because ReadJpegHeader appends to sampling.
    JpegHeader header;
    ASSERT_TRUE(ReadJpegHeader(ReadAll(path), header)) << c.pelsPerMeter;
    EXPECT_EQ(header.units, c.units) << c.pelsPerMeter;
    EXPECT_EQ(header.xDensity, c.density) << c.pelsPerMeter;
    EXPECT_EQ(header.yDensity, c.density) << c.pelsPerMeter;
    EXPECT_EQ(header.sampling, (std::vector<int>{0x11, 0x11, 0x11})) << c.pelsPerMeter;
  }
}

TEST_F(ImageFiles, FailuresGiveTheirReason) {
  const CDib dib = Gradient(64, 48);
  std::string error;
  const std::string missing = dir_ + "/no/such/folder/x";
  EXPECT_FALSE(WriteJpeg(&dib, 100, missing + ".jpg", error));
  EXPECT_EQ(error, "Cannot open " + missing + ".jpg: No such file or directory");
  EXPECT_FALSE(WriteBmp(missing + ".bmp", dib, error));
  EXPECT_EQ(error, "Cannot open " + missing + ".bmp: No such file or directory");

  // A full disk: libjpeg's own message comes back, and the program goes on.
  EXPECT_FALSE(WriteJpeg(&dib, 100, std::string("/dev/full"), error));
  // The path opens, so the failure arises while writing. The text in brackets is the system's
  // reason; WriteBmp below returns that reason alone.
  EXPECT_EQ(error, "Output file write error --- out of disk space? (No space left on device)");
  EXPECT_FALSE(WriteBmp(std::string("/dev/full"), dib, error));
  EXPECT_EQ(error, "No space left on device");

  // A stream open for reading only.
  std::FILE* readOnly = std::fopen("/dev/null", "rb");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(WriteJpeg(&dib, 100, readOnly, error));
  EXPECT_EQ(error, "Output file write error --- out of disk space? (Bad file descriptor)");
  // The same stream serves both writers and is closed by this test afterwards, so neither writer
  // may close it.
  EXPECT_FALSE(WriteBmp(readOnly, dib, error));
  EXPECT_EQ(error, "Bad file descriptor");
  std::fclose(readOnly);

  // A picture wider than JPEG allows: the library refuses it.
  CDib wide;
  // Filled in by hand, since Create refuses this width. The bits match the header, which gets the
  // picture past the input checks and as far as libjpeg.
  wide.header.width = CDib::kMaxSide + 1;
  wide.header.height = 1;
  wide.bits.assign(CDib::RowBytes(wide.header.width), 0);
  EXPECT_FALSE(WriteJpeg(&wide, 100, dir_ + "/wide.jpg", error));
  EXPECT_EQ(error, "Maximum supported image dimension is 65500 pixels");
}

TEST_F(ImageFiles, InvalidInputWritesNothing) {
  const CDib dib = Gradient(8, 8);
  // The four copies break one rule apiece: a byte too few (191 of 192), another header size, 8
  // bits per pixel, and a negative height, meaning rows stored top-down.
  CDib shortBits = dib;
  shortBits.bits.resize(shortBits.bits.size() - 1);
  CDib otherHeader = dib;
  otherHeader.header.size = 12;
  CDib paletted = dib;
  paletted.header.bitCount = 8;
  CDib topDown = dib;
  topDown.header.height = -8;
  const std::string path = dir_ + "/x";
  std::string error;
  EXPECT_FALSE(WriteJpeg(nullptr, 100, path, error));
  EXPECT_EQ(error, "Invalid input data");
  for (int quality : {-1, 101}) EXPECT_FALSE(WriteJpeg(&dib, quality, path, error)) << quality;
  EXPECT_FALSE(WriteJpeg(&dib, 100, std::string(), error));
  for (const CDib* bad : {&shortBits, &otherHeader, &paletted, &topDown}) {
    EXPECT_FALSE(WriteJpeg(bad, 100, path, error));
    EXPECT_EQ(error, "Invalid input data");
    EXPECT_FALSE(WriteBmp(path, *bad, error));
    EXPECT_EQ(error, "Invalid input data");
  }
  // The rejected calls above that name a file share this path, so one check covers them.
  EXPECT_EQ(::access(path.c_str(), F_OK), -1);
}

}  // namespace
