#pragma once
#include <cstddef>

namespace testsupport {

/// Counts heap allocations made through operator new while it exists.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  std::size_t count() const;

 private:
  std::size_t start_;
};

}  // namespace testsupport
