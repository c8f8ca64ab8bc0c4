// A chapter file as a download or a designer could deliver it: the plain JSON
// is enciphered like a published file, then read back the way the game reads
// one (deciphered, parsed). Seeds: the shipped chapters' plain text.
#include <exception>

#include "fuzz/FuzzSupport.h"
#include "game/content/AES.h"

using Ossel::AESEncryption::AES;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    const auto file = AES::AESEncrypt({data, size}, "QoTraMizeN");
    (void)AES::ParseChapter(AES::DecipherWhole(file));
  } catch (const std::exception&) {
    // Refused with an error: what a bad file must get.
  }
  try {
    (void)AES::ParseWorld(fuzzsupport::Text(data, size));
  } catch (const std::exception&) {
  }
  return 0;
}
