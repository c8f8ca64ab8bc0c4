#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

/// The name of the picture a drawer shows. Every assignment takes a new stamp, so the drawer looks
/// the name up again after a change instead of comparing names every frame.
class PictureName {
 public:
  PictureName() = default;
  explicit PictureName(std::string name) : name_(std::move(name)), stamp_(NextStamp()) {}
  explicit PictureName(const char* name) : PictureName(std::string(name)) {}
  PictureName(const PictureName&) = default;
  PictureName& operator=(const PictureName& other) { return *this = other.name_; }
  PictureName& operator=(std::string name) {
    name_ = std::move(name);
    stamp_ = NextStamp();
    return *this;
  }
  PictureName& operator=(const char* name) { return *this = std::string(name); }

  void clear() { *this = std::string(); }

  const std::string& str() const { return name_; }
  operator const std::string&() const { return name_; }
  bool empty() const { return name_.empty(); }
  /// Changes with every assignment; 0 before the first.
  std::uint64_t stamp() const { return stamp_; }

  friend bool operator==(const PictureName& a, const PictureName& b) { return a.name_ == b.name_; }
  friend bool operator==(const PictureName& a, std::string_view b) { return a.name_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const PictureName& n) { return out << n.name_; }

 private:
  static std::uint64_t NextStamp() {
    static std::uint64_t last = 0;  // pictures are named on the main thread
    return ++last;
  }

  std::string name_;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
