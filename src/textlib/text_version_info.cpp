#include "textlib/text_version_info.h"

#include <algorithm>
#include <optional>
#include <string>

#include "textlib/text_bytes.h"
#include "textlib/text_utf16.h"

namespace tavu {
namespace {

constexpr std::uint64_t kHeaderSize = 6;  // wLength, wValueLength, wType
constexpr std::uint16_t kTextValue = 1;

std::uint64_t Align4(std::uint64_t offset) { return (offset + 3) & ~std::uint64_t{3}; }

// One node of the version tree: a header, a NUL-ended UTF-16 key, a value, children.
struct Node {
  std::uint64_t end = 0;
  std::u16string key;
  std::uint64_t valueStart = 0;
  std::uint64_t valueSize = 0;
  std::uint64_t childrenStart = 0;
};

std::optional<Node> ReadNode(const ByteReader& data, std::uint64_t start, std::uint64_t limit) {
  if (start > limit || limit - start < kHeaderSize) return std::nullopt;
  const std::uint16_t length = *data.U16(start);
  if (length < kHeaderSize || length > limit - start) return std::nullopt;
  Node node;
  node.end = start + length;
  const std::uint16_t valueLength = *data.U16(start + 2);
  const std::uint16_t type = *data.U16(start + 4);
  std::uint64_t pos = start + kHeaderSize;
  for (;; pos += 2) {
    if (pos + 2 > node.end) return std::nullopt;
    const char16_t unit = static_cast<char16_t>(*data.U16(pos));
    if (unit == 0) break;
    node.key.push_back(unit);
  }
  node.valueStart = std::min(Align4(pos + 2), node.end);
  const std::uint64_t declared = type == kTextValue ? 2 * std::uint64_t{valueLength} : valueLength;
  node.valueSize = std::min(declared, node.end - node.valueStart);
  node.childrenStart = std::min(Align4(node.valueStart + node.valueSize), node.end);
  return node;
}

// Calls visit(child) for each child in order until it returns true.
template <typename Visit>
void ForEachChild(const ByteReader& data, const Node& parent, Visit visit) {
  std::uint64_t pos = parent.childrenStart;
  while (pos < parent.end) {
    const auto child = ReadNode(data, pos, parent.end);
    if (!child || visit(*child)) return;
    pos = Align4(child->end);  // child->end > pos, so this always moves on
  }
}

std::string FirstFileVersion(const ByteReader& data, const Node& stringFileInfo) {
  std::string version;
  ForEachChild(data, stringFileInfo, [&](const Node& table) {
    ForEachChild(data, table, [&](const Node& entry) {
      if (entry.key != u"FileVersion") return false;
      // Text values end at their NUL; some tools count wValueLength in bytes, so read
      // to the end of the node rather than trust it.
      const ByteRange value{entry.valueStart, entry.end - entry.valueStart};
      version = Utf16ToUtf8(data.Slice(value), kMaxTextLength);
      return true;
    });
    return true;  // only the first string table
  });
  return version;
}

void ReadTranslation(const ByteReader& data, const Node& varFileInfo, LibraryVersion& out) {
  ForEachChild(data, varFileInfo, [&](const Node& var) {
    if (var.key != u"Translation") return false;
    if (var.valueSize >= 4) {
      out.languageId = *data.U16(var.valueStart);
      out.hasTranslation = true;
    }
    return true;
  });
}

}  // namespace

LibraryVersion ReadVersionInfo(std::span<const std::uint8_t> block) {
  LibraryVersion version;
  const ByteReader data(block);
  const auto root = ReadNode(data, 0, data.Size());
  if (!root) return version;
  ForEachChild(data, *root, [&](const Node& child) {
    if (child.key == u"StringFileInfo" && version.fileVersion.empty())
      version.fileVersion = FirstFileVersion(data, child);
    else if (child.key == u"VarFileInfo" && !version.hasTranslation)
      ReadTranslation(data, child, version);
    return false;
  });
  return version;
}

}  // namespace tavu
