#include "textlib/text_pe_resources.h"

#include <vector>

namespace tavu {
namespace {

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kStringTableType = 6;
constexpr std::uint32_t kVersionType = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr int kEntriesPerBlock = 16;

struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t rawSize = 0;
  std::uint32_t rawOffset = 0;
};

// The parts of the PE headers that locate the resources.
struct PeImage {
  std::uint32_t resourceRva = 0;
  std::vector<Section> sections;
};

std::optional<std::uint64_t> OptionalHeaderDirectories(const ByteReader& file, std::uint64_t optional,
                                                       std::uint16_t optionalSize) {
  const auto magic = file.U16(optional);
  if (!magic) return std::nullopt;
  std::uint64_t countAt = 0;
  if (*magic == kPe32Magic) countAt = 92;
  else if (*magic == kPe32PlusMagic) countAt = 108;
  else return std::nullopt;
  const auto count = file.U32(optional + countAt);
  const std::uint64_t directories = countAt + 4;
  if (!count || *count <= kResourceDirectoryIndex) return std::nullopt;
  if (directories + 8 * (kResourceDirectoryIndex + 1) > optionalSize) return std::nullopt;
  return optional + directories;
}

std::optional<PeImage> ReadHeaders(const ByteReader& file) {
  if (file.U16(0) != std::optional<std::uint16_t>(0x5A4D)) return std::nullopt;  // "MZ"
  const auto peAt = file.U32(0x3C);
  if (!peAt || file.U32(*peAt) != std::optional<std::uint32_t>(0x00004550)) return std::nullopt;  // "PE\0\0"
  const std::uint64_t coff = std::uint64_t{*peAt} + 4;
  const auto sectionCount = file.U16(coff + 2);
  const auto optionalSize = file.U16(coff + 16);
  if (!sectionCount || !optionalSize) return std::nullopt;
  const std::uint64_t optional = coff + 20;
  const auto directories = OptionalHeaderDirectories(file, optional, *optionalSize);
  if (!directories) return std::nullopt;
  PeImage image;
  image.resourceRva = file.U32(*directories + 8 * kResourceDirectoryIndex).value_or(0);
  if (image.resourceRva == 0) return std::nullopt;
  const std::uint64_t table = optional + *optionalSize;
  for (std::uint64_t i = 0; i < *sectionCount; ++i) {
    const std::uint64_t at = table + 40 * i;
    if (!file.Holds(at, 40)) break;
    image.sections.push_back({*file.U32(at + 12), *file.U32(at + 16), *file.U32(at + 20)});
  }
  return image;
}

// Maps `length` bytes at an RVA to a file range lying wholly inside one section's raw data.
std::optional<std::uint64_t> FileOffset(const PeImage& image, const ByteReader& file, std::uint64_t rva,
                                        std::uint64_t length) {
  for (const Section& s : image.sections) {
    if (rva < s.virtualAddress) continue;
    const std::uint64_t into = rva - s.virtualAddress;
    if (into > s.rawSize || length > s.rawSize - into) continue;
    const std::uint64_t offset = std::uint64_t{s.rawOffset} + into;
    if (file.Holds(offset, length)) return offset;
  }
  return std::nullopt;
}

struct DirectoryEntry {
  std::uint32_t id = 0;        // valid when !named
  bool named = false;
  bool subdirectory = false;
  std::uint32_t target = 0;    // offset from the resource root
};

class ResourceTree {
 public:
  ResourceTree(const PeImage& image, const ByteReader& file) : image_(image), file_(file) {}

  std::vector<DirectoryEntry> Entries(std::uint32_t directoryOffset) const {
    std::vector<DirectoryEntry> entries;
    const auto header = At(directoryOffset, 16);
    if (!header) return entries;
    const std::uint32_t count = std::uint32_t{*file_.U16(*header + 12)} + *file_.U16(*header + 14);
    for (std::uint32_t i = 0; i < count; ++i) {
      const auto entry = At(std::uint64_t{directoryOffset} + 16 + 8 * std::uint64_t{i}, 8);
      if (!entry) break;
      const std::uint32_t name = *file_.U32(*entry);
      const std::uint32_t data = *file_.U32(*entry + 4);
      entries.push_back({name & 0xFFFFu, (name & kHighBit) != 0, (data & kHighBit) != 0, data & ~kHighBit});
    }
    return entries;
  }

  // The data of the first language below a name entry: type -> name -> language -> data,
  // a fixed depth, so a directory pointing back at itself finds nothing.
  std::optional<ByteRange> FirstLanguageData(const DirectoryEntry& name) const {
    if (!name.subdirectory) return std::nullopt;
    const std::vector<DirectoryEntry> languages = Entries(name.target);
    if (languages.empty() || languages.front().subdirectory) return std::nullopt;
    const auto entry = At(languages.front().target, 16);
    if (!entry) return std::nullopt;
    const std::uint32_t rva = *file_.U32(*entry);
    const std::uint32_t size = *file_.U32(*entry + 4);
    const auto offset = FileOffset(image_, file_, rva, size);
    if (!offset) return std::nullopt;
    return ByteRange{*offset, size};
  }

 private:
  std::optional<std::uint64_t> At(std::uint64_t offsetFromRoot, std::uint64_t length) const {
    return FileOffset(image_, file_, std::uint64_t{image_.resourceRva} + offsetFromRoot, length);
  }
  const PeImage& image_;
  const ByteReader& file_;
};

// The sixteen length-prefixed entries of string-table block `block` (numbers 16 * (block - 1) ...).
void IndexStringBlock(const ByteReader& file, ByteRange data, std::uint32_t block, PeResources& out) {
  std::uint64_t pos = 0;
  for (int i = 0; i < kEntriesPerBlock; ++i) {
    if (pos + 2 > data.size) return;
    const std::uint64_t length = 2 * std::uint64_t{*file.U16(data.offset + pos)};
    pos += 2;
    if (length > data.size - pos) return;  // cut short: this and later entries are lost
    if (length > 0) {
      const int number = static_cast<int>((block - 1) * kEntriesPerBlock) + i;
      out.strings.emplace(number, ByteRange{data.offset + pos, length});
    }
    pos += length;
  }
}

void IndexType(const ResourceTree& tree, const ByteReader& file, const DirectoryEntry& type, PeResources& out) {
  if (!type.subdirectory) return;
  for (const DirectoryEntry& name : tree.Entries(type.target)) {
    if (name.named) continue;
    const auto data = tree.FirstLanguageData(name);
    if (!data) continue;
    if (type.id == kStringTableType && name.id > 0) IndexStringBlock(file, *data, name.id, out);
    if (type.id == kVersionType && !out.versionInfo) out.versionInfo = data;
  }
}

}  // namespace

PeResources ReadPeResources(std::span<const std::uint8_t> bytes) {
  PeResources out;
  const ByteReader file(bytes);
  const auto image = ReadHeaders(file);
  if (!image) return out;
  const ResourceTree tree(*image, file);
  // Only the first directory of each type counts, so repeated types cannot multiply the work.
  bool stringsSeen = false;
  bool versionSeen = false;
  for (const DirectoryEntry& type : tree.Entries(0)) {
    if (type.named) continue;
    bool& seen = type.id == kStringTableType ? stringsSeen : versionSeen;
    if ((type.id != kStringTableType && type.id != kVersionType) || seen) continue;
    seen = true;
    IndexType(tree, file, type, out);
  }
  return out;
}

}  // namespace tavu
