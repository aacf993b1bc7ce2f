#include "textlib/text_pe_resources.h"

#include <algorithm>
#include <bitset>
#include <iterator>
#include <tuple>
#include <utility>

namespace tavu {
namespace {

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kStringTableType = 6;
constexpr std::uint32_t kVersionType = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;

struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t rawSize = 0;
  std::uint32_t rawOffset = 0;
  std::uint32_t order = 0;  // place in the section table
};

// Maps RVAs to file offsets by binary search over the sections sorted once by address.
// Sections of a sound file do not overlap; where a crafted one's do, the section starting
// nearest below the address (the first listed, among equal starts) is the one that counts.
class SectionMap {
 public:
  SectionMap(std::vector<Section> sections, const ByteReader& file)
      : sections_(std::move(sections)), file_(file) {
    const auto byAddress = [](const Section& a, const Section& b) {
      return std::tie(a.virtualAddress, a.order) < std::tie(b.virtualAddress, b.order);
    };
    std::sort(sections_.begin(), sections_.end(), byAddress);
    const auto sameAddress = [](const Section& a, const Section& b) {
      return a.virtualAddress == b.virtualAddress;
    };
    sections_.erase(std::unique(sections_.begin(), sections_.end(), sameAddress), sections_.end());
  }

  // `length` bytes at an RVA as a file offset, when they lie wholly inside the section's
  // raw data and inside the file.
  std::optional<std::uint64_t> FileOffset(std::uint64_t rva, std::uint64_t length) const {
    const auto after =
        std::upper_bound(sections_.begin(), sections_.end(), rva,
                         [](std::uint64_t a, const Section& s) { return a < s.virtualAddress; });
    if (after == sections_.begin()) return std::nullopt;
    const Section& s = *std::prev(after);
    const std::uint64_t into = rva - s.virtualAddress;
    if (into > s.rawSize || length > s.rawSize - into) return std::nullopt;
    const std::uint64_t offset = std::uint64_t{s.rawOffset} + into;
    if (!file_.Holds(offset, length)) return std::nullopt;
    return offset;
  }

 private:
  std::vector<Section> sections_;
  const ByteReader& file_;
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
  if (*magic == kPe32Magic)
    countAt = 92;
  else if (*magic == kPe32PlusMagic)
    countAt = 108;
  else
    return std::nullopt;
  const auto count = file.U32(optional + countAt);
  const std::uint64_t directories = countAt + 4;
  if (!count || *count <= kResourceDirectoryIndex) return std::nullopt;
  if (directories + std::uint64_t{8} * (kResourceDirectoryIndex + 1) > optionalSize) return std::nullopt;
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
  image.resourceRva = file.U32(*directories + std::uint64_t{8} * kResourceDirectoryIndex).value_or(0);
  if (image.resourceRva == 0) return std::nullopt;
  const std::uint64_t table = optional + *optionalSize;
  image.sections.reserve(*sectionCount);
  for (std::uint32_t i = 0; i < *sectionCount; ++i) {
    const std::uint64_t at = table + 40 * std::uint64_t{i};
    if (!file.Holds(at, 40)) break;
    image.sections.push_back({*file.U32(at + 12), *file.U32(at + 16), *file.U32(at + 20), i});
  }
  return image;
}

struct DirectoryEntry {
  std::uint32_t id = 0;  // valid when !named
  bool named = false;
  bool subdirectory = false;
  std::uint32_t target = 0;  // offset from the resource root
};

// The resource directory tree: type -> name -> language -> data, read at a fixed depth so
// a directory pointing back at itself finds nothing. The reader lists the root and the
// two types it needs, and of each name's language directory only the first entry: at
// most five directories' worth of entries (each up to 2 x 65535), whatever the file holds.
class ResourceTree {
 public:
  ResourceTree(std::uint32_t rootRva, const SectionMap& sections, const ByteReader& file)
      : rootRva_(rootRva), sections_(sections), file_(file) {}

  // Calls visit(entry) for each entry of a directory, in order, up to the first that lies
  // outside the resources.
  template <typename Visit>
  void ForEachEntry(std::uint32_t directoryOffset, Visit visit) const {
    const std::uint32_t count = EntryCount(directoryOffset);
    for (std::uint32_t i = 0; i < count; ++i) {
      const auto entry = EntryAt(directoryOffset, i);
      if (!entry) return;
      visit(*entry);
    }
  }

  // The data of the first language below a name entry.
  std::optional<ByteRange> FirstLanguageData(const DirectoryEntry& name) const {
    if (!name.subdirectory || EntryCount(name.target) == 0) return std::nullopt;
    const auto language = EntryAt(name.target, 0);
    if (!language || language->subdirectory) return std::nullopt;
    const auto entry = At(language->target, 16);
    if (!entry) return std::nullopt;
    const std::uint32_t rva = *file_.U32(*entry);
    const std::uint32_t size = *file_.U32(*entry + 4);
    const auto offset = sections_.FileOffset(rva, size);
    if (!offset) return std::nullopt;
    return ByteRange{*offset, size};
  }

  std::uint32_t EntryCount(std::uint32_t directoryOffset) const {
    const auto header = At(directoryOffset, 16);
    if (!header) return 0;
    return std::uint32_t{*file_.U16(*header + 12)} + *file_.U16(*header + 14);
  }

 private:
  std::optional<DirectoryEntry> EntryAt(std::uint32_t directoryOffset, std::uint32_t index) const {
    const auto entry = At(std::uint64_t{directoryOffset} + 16 + 8 * std::uint64_t{index}, 8);
    if (!entry) return std::nullopt;
    const std::uint32_t name = *file_.U32(*entry);
    const std::uint32_t data = *file_.U32(*entry + 4);
    return DirectoryEntry{name & 0xFFFFu, (name & kHighBit) != 0, (data & kHighBit) != 0, data & ~kHighBit};
  }
  std::optional<std::uint64_t> At(std::uint64_t offsetFromRoot, std::uint64_t length) const {
    return sections_.FileOffset(std::uint64_t{rootRva_} + offsetFromRoot, length);
  }
  std::uint32_t rootRva_;
  const SectionMap& sections_;
  const ByteReader& file_;
};

// The string-table blocks below the type directory, one per id (the first listed that
// has data), sorted by id.
std::vector<StringBlock> StringBlocks(const ResourceTree& tree, const DirectoryEntry& type) {
  std::vector<StringBlock> blocks;
  if (!type.subdirectory) return blocks;
  blocks.reserve(std::min<std::uint32_t>(tree.EntryCount(type.target), 0xFFFF));
  std::bitset<0x10000> found;
  tree.ForEachEntry(type.target, [&](const DirectoryEntry& name) {
    if (name.named || name.id == 0 || found[name.id]) return;
    const auto data = tree.FirstLanguageData(name);
    if (!data) return;
    found[name.id] = true;
    blocks.push_back({name.id, *data});
  });
  // A sound file lists its names in order already.
  const auto byId = [](const StringBlock& a, const StringBlock& b) { return a.id < b.id; };
  if (!std::is_sorted(blocks.begin(), blocks.end(), byId)) std::sort(blocks.begin(), blocks.end(), byId);
  return blocks;
}

std::optional<ByteRange> VersionInfo(const ResourceTree& tree, const DirectoryEntry& type) {
  std::optional<ByteRange> version;
  if (!type.subdirectory) return version;
  tree.ForEachEntry(type.target, [&](const DirectoryEntry& name) {
    if (!version && !name.named) version = tree.FirstLanguageData(name);
  });
  return version;
}

}  // namespace

PeResources ReadPeResources(std::span<const std::uint8_t> bytes) {
  PeResources out;
  const ByteReader file(bytes);
  auto image = ReadHeaders(file);
  if (!image) return out;
  const SectionMap sections(std::move(image->sections), file);
  const ResourceTree tree(image->resourceRva, sections, file);
  // Only the first directory of each type counts, so repeated types cannot multiply the work.
  bool stringsSeen = false;
  bool versionSeen = false;
  tree.ForEachEntry(0, [&](const DirectoryEntry& type) {
    if (type.named) return;
    if (type.id == kStringTableType && !stringsSeen) {
      stringsSeen = true;
      out.stringBlocks = StringBlocks(tree, type);
    } else if (type.id == kVersionType && !versionSeen) {
      versionSeen = true;
      out.versionInfo = VersionInfo(tree, type);
    }
  });
  return out;
}

}  // namespace tavu
