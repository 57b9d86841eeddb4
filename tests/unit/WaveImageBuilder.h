// WaveImageBuilder: builds RIFF WAVE images, whole or deliberately damaged, for tests.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wavetest {

using Bytes = std::vector<std::byte>;

inline void Put(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}
inline void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}
inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A chunk whose size field says `declared`, followed by `body` and, when the body is
// odd and `pad` is set, one pad byte.
inline Bytes ChunkDeclaring(const char* id, std::uint32_t declared, const Bytes& body, bool pad = true) {
  Bytes out;
  PutTag(out, id);
  Put(out, declared, 4);
  out.insert(out.end(), body.begin(), body.end());
  if (pad && body.size() % 2) out.push_back(std::byte{0});
  return out;
}
inline Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
  return ChunkDeclaring(id, static_cast<std::uint32_t>(body.size()), body, pad);
}

inline Bytes RiffDeclaring(std::uint32_t declared, const Bytes& chunks, const char* form = "WAVE") {
  Bytes out;
  PutTag(out, "RIFF");
  Put(out, declared, 4);
  PutTag(out, form);
  return out + chunks;
}
inline Bytes Riff(const Bytes& chunks) { return RiffDeclaring(static_cast<std::uint32_t>(chunks.size() + 4), chunks); }

struct Format {
  std::uint16_t tag = 1;
  std::uint16_t channels = 2;
  std::uint32_t rate = 11025;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels * bits / 8
};

inline Bytes FmtBody(const Format& f) {
  const std::uint16_t align =
      f.blockAlign >= 0 ? static_cast<std::uint16_t>(f.blockAlign) : static_cast<std::uint16_t>(f.channels * f.bits / 8);
  Bytes b;
  Put(b, f.tag, 2);
  Put(b, f.channels, 2);
  Put(b, f.rate, 4);
  Put(b, std::uint64_t{f.rate} * align, 4);
  Put(b, align, 2);
  Put(b, f.bits, 2);
  return b;
}
inline Bytes Fmt(const Format& f = {}) { return Chunk("fmt ", FmtBody(f)); }

inline constexpr std::uint8_t kPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
inline constexpr std::uint8_t kFloatGuid[16] = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                         0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

inline Bytes FmtExtensible(Format f, const std::uint8_t (&guid)[16], std::uint16_t validBits, std::uint16_t extraSize = 22) {
  f.tag = 0xFFFE;
  Bytes b = FmtBody(f);
  Put(b, extraSize, 2);
  Put(b, validBits, 2);
  Put(b, 0x3, 4);  // front left, front right
  for (auto g : guid) b.push_back(static_cast<std::byte>(g));
  return Chunk("fmt ", b);
}

// Sample bytes no two of which repeat in a short window, so a span can be recognised.
inline Bytes Samples(std::size_t n, std::uint32_t seed = 7) {
  Bytes b(n);
  std::uint32_t x = seed;
  for (auto& v : b) {
    x = x * 1664525u + 1013904223u;
    v = static_cast<std::byte>(x >> 24);
  }
  return b;
}

// The chunks that follow "data" in the program's recordings.
inline Bytes TrailingChunks() {
  Bytes isft;
  for (char c : std::string("authoring tool\0", 15)) isft.push_back(static_cast<std::byte>(c));
  Bytes list;
  PutTag(list, "INFO");
  list = list + Chunk("ISFT", isft);
  return Chunk("LIST", list) + Chunk("priv", Samples(10, 1)) + Chunk("more", Samples(7, 2));
}

inline QByteArray Q(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())); }

inline Bytes FromQ(const QByteArray& q) {
  Bytes b(static_cast<std::size_t>(q.size()));  // exactly sized: a read past the end is caught
  if (!b.empty()) std::memcpy(b.data(), q.constData(), b.size());
  return b;
}


// A playable image in the layout of the program's recordings: fmt, data, then the
// LIST and private chunks.
inline Bytes Wave(const Format& format, const Bytes& samples) {
  return Riff(Fmt(format) + Chunk("data", samples) + TrailingChunks());
}

}  // namespace wavetest
