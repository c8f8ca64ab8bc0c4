// The --input replay script.
#include "engine/app/InputScript.h"
#include "fuzz/FuzzSupport.h"

// Nothing is caught here, so an exception escaping Parse ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)engine::InputScript::Parse(fuzzsupport::Text(data, size));
  return 0;
}
