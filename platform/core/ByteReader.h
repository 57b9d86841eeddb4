// ByteReader: bounded little-endian reading over a byte span. Every read checks the
// remaining length first; a failed read leaves the reader in a failed state and
// returns zero, so parsers can read a record and test ok() once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
public:
  explicit ByteReader(std::span<const std::byte> data) : m_data(data) {}

  bool ok() const { return m_ok; }
  std::size_t offset() const { return m_pos; }
  std::size_t remaining() const { return m_ok ? m_data.size() - m_pos : 0; }
  std::span<const std::byte> data() const { return m_data; }

  std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }

  // Returns the next n bytes and moves past them; an empty span (and failure) if short.
  std::span<const std::byte> bytes(std::size_t n) {
    if (!m_ok || n > m_data.size() - m_pos) {
      m_ok = false;
      return {};
    }
    auto out = m_data.subspan(m_pos, n);
    m_pos += n;
    return out;
  }
  void skip(std::size_t n) { bytes(n); }
  // Moves to the next multiple of `a` counted from the start of the span.
  void align(std::size_t a) {
    const std::size_t pad = (a - m_pos % a) % a;
    if (pad > m_data.size() - m_pos) {
      m_pos = m_data.size();  // padding may be missing at the very end
      return;
    }
    m_pos += pad;
  }
  void seek(std::size_t pos) {
    if (pos > m_data.size()) m_ok = false;
    else m_pos = pos;
  }
  // A NUL-terminated UTF-16 string; fails when no terminator lies inside the span.
  std::u16string sz16() {
    std::u16string s;
    while (m_ok) {
      const auto c = u16();
      if (!m_ok || c == 0) break;
      s.push_back(static_cast<char16_t>(c));
    }
    return s;
  }

private:
  std::uint64_t take(std::size_t n) {
    if (!m_ok || n > m_data.size() - m_pos) {
      m_ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(m_data[m_pos + i]) << (8 * i);
    m_pos += n;
    return v;
  }

  std::span<const std::byte> m_data;
  std::size_t m_pos = 0;
  bool m_ok = true;
};
