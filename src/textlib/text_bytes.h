// Bounds-checked little-endian reads from an untrusted byte buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tavu {

// A byte range inside a larger buffer; offsets and sizes are 64-bit so no sum of two
// 32-bit file fields can wrap.
struct ByteRange {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t Size() const { return bytes_.size(); }
  bool Holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::optional<std::uint16_t> U16(std::uint64_t offset) const {
    if (!Holds(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const {
    if (!Holds(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(bytes_[offset]) |
           (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
  }
  // The sub-range, or an empty span when it does not lie wholly inside.
  std::span<const std::uint8_t> Slice(ByteRange range) const {
    if (!Holds(range.offset, range.size)) return {};
    return bytes_.subspan(range.offset, range.size);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace tavu
