// Rich-text markup as labels show it (seeds: the localisation files).
#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)engine::ui::ParseRichText(fuzzsupport::Text(data, size), engine::ui::TextStyle{});
  return 0;
}
