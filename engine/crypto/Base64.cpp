/*
 * Converts between bytes and Base64 in 24-bit groups: three bytes on one side, four 6-bit
 * characters on the other. The decode table is built at compile time from the encoder's alphabet,
 * so the two directions cannot disagree.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  // -1 marks characters outside the alphabet, which is why the entries are signed.
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The absent bytes count as zero bits: the single byte 77 gives "TQ==", and 77, 97 give
    // "TWE=".
    const unsigned v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

Bytes Base64Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  unsigned group = 0;
  int count = 0;    // sextets in the current group
  int padding = 0;  // '=' seen; only whitespace may follow the padding of the last group
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // One character carries only 6 bits, less than a byte, so '=' can stand only third or
      // fourth.
      if (count < 2 || ++padding > 2) throw CryptoError("The Base64 text has misplaced padding.");
      // Zero bits stand in for the '=', so the shifts below match a full group: "TQ==" yields one
      // byte, "TWE=" two.
      group <<= 6;
      if (++count == 4) {
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding == 1) out.push_back(static_cast<std::uint8_t>(group >> 8));
        count = 0;
      }
      continue;
    }
    // The cast keeps characters above 127 from giving a negative index.
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0 || padding > 0) throw CryptoError("The Base64 text holds a character outside its alphabet.");
    group = (group << 6) | static_cast<unsigned>(v);
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      out.push_back(static_cast<std::uint8_t>(group >> 8));
      out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      count = 0;
    }
  }
  // Catches a cut-off group such as "TWF" or "TQ=".
  if (count != 0) throw CryptoError("The Base64 text is not a whole number of 4-character groups.");
  return out;
}

}  // namespace engine::crypto
