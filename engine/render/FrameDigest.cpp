/*
 * Breaks compound draw arguments into fields, ending in the header's overloads that feed one
 * running hash. A field added to these structs must be mixed here too, or a change in it alone
 * goes unnoticed.
 */
#include "engine/render/FrameDigest.h"

#include "engine/platform/StdCompat.h"

namespace engine {

// Hashes the bits, so 0.0 and -0.0 count as different.
void FrameDigest::Mix(float v) { Mix(std::uint64_t{engine::BitCast<std::uint32_t>(v)}); }

void FrameDigest::Mix(const Rect& r) { Mix(r.x), Mix(r.y), Mix(r.width), Mix(r.height); }

void FrameDigest::Mix(const SpriteDraw& d) {
  Mix(d.position), Mix(d.size), Mix(d.pivot), Mix(d.rotation), Mix(d.tint), Mix(d.opacity);
  Mix(d.flipX), Mix(d.flipY), Mix(d.source.u0), Mix(d.source.v0), Mix(d.source.u1), Mix(d.source.v1);
}

void FrameDigest::Mix(const Fill& f) {
  Mix(static_cast<int>(f.method)), Mix(f.amount), Mix(f.origin), Mix(f.clockwise);
}

void FrameDigest::Mix(const ShapeStyle& s) {
  Mix(s.fill), Mix(s.fillTo), Mix(static_cast<int>(s.gradient)), Mix(s.outline), Mix(s.outlineWidth);
  Mix(s.shadow), Mix(s.shadowOffset), Mix(s.shadowSoftness);
}

void FrameDigest::Mix(const FontStyle& f) { Mix(f.size), Mix(f.bold), Mix(f.outline); }

void FrameDigest::Mix(std::string_view text) {
  // The length goes first: "ab", "c" and "a", "bc" would otherwise feed the same characters.
  Mix(std::uint64_t{text.size()});
  for (char c : text) Mix(std::uint64_t{static_cast<unsigned char>(c)});
}

void FrameDigest::Mix(std::span<const Vec2> points) {
  Mix(std::uint64_t{points.size()});
  for (Vec2 p : points) Mix(p);
}

void FrameDigest::Mix(std::span<const Color> colors) {
  // An empty list still mixes its 0.
  Mix(std::uint64_t{colors.size()});
  for (Color c : colors) Mix(c);
}

}  // namespace engine
