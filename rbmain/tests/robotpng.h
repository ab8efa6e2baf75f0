// Writes pixels as an uncompressed PNG file (stored deflate blocks), so the
// frames a test draws can be looked at.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/windef.h"

namespace robottest {

// Builds the whole PNG in memory and writes it in one pass: rows become raw RGB bytes, these are
// wrapped in a zlib stream of stored blocks, and each chunk goes out with its length and CRC.
// Crc32 inverts its value on entry and exit, so an earlier result can be passed in to continue a
// sum.
inline uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// px must hold width * height pixels, row by row from the top. Returns false if the file could not
// be opened or written.
inline bool WritePng(const std::string& path, int width, int height, const std::vector<COLORREF>& px) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    // Each row starts with its filter type, 0 for none.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const COLORREF c = px[static_cast<size_t>(y) * width + x];
      raw.push_back(c & 0xFF);
      raw.push_back((c >> 8) & 0xFF);
      raw.push_back((c >> 16) & 0xFF);
    }
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length has 16 bits, so 70000 bytes split into 65535 and 4465. The at == 0
  // test still gives empty data its one final block.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(n & 0xFF);
    z.push_back(n >> 8);
    // The length is repeated with its bits inverted, as deflate requires.
    z.push_back(~n & 0xFF);
    z.push_back((~n >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
    if (last) break;
  }
  const uint32_t adler = (b << 16) | a;
  for (int s = 24; s >= 0; s -= 8) z.push_back((adler >> s) & 0xFF);

  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.write(bytes, 4);
  };
  auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the CRC also covers the type.
    u32(static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    u32(Crc32(body.data(), body.size()));
  };
  out.write("\x89PNG\r\n\x1a\n", 8);
  std::vector<uint8_t> ihdr;
  for (uint32_t v : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back((v >> s) & 0xFF);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk("IHDR", ihdr);
  chunk("IDAT", z);
  chunk("IEND", {});
  return static_cast<bool>(out);
}

}  // namespace robottest
