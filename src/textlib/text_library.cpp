/*
 * Builds the library from a file's bytes. ReadPeResources locates the string-table blocks, sorted
 * by id, and the version resource; both are kept once as ranges into bytes_. Text then
 * binary-searches the blocks for a number's block and decodes that entry from UTF-16.
 */
#include "textlib/text_library.h"

#include <algorithm>
#include <utility>

#include "textlib/text_pe_resources.h"
#include "textlib/text_string_table.h"
#include "textlib/text_utf16.h"
#include "textlib/text_version_info.h"

namespace tavu {

// Where each string-table block lies in bytes_, found once at load.
struct TextLibrary::Index {
  std::vector<StringBlock> blocks;
};

std::unique_ptr<TextLibrary> TextLibrary::FromBytes(std::vector<std::uint8_t> bytes) {
  std::unique_ptr<TextLibrary> library(new TextLibrary());
  // An oversized file gives a library with no index and no version: Text returns empty and
  // HasNoTexts is true.
  if (bytes.size() > kMaxLibraryBytes) return library;
  library->bytes_ = std::move(bytes);
  const ByteReader file(library->bytes_);
  PeResources resources = ReadPeResources(library->bytes_);
  // The index is built once and then held as const.
  auto index = std::make_shared<Index>();
  index->blocks = std::move(resources.stringBlocks);
  library->index_ = std::move(index);
  if (resources.versionInfo) library->version_ = ReadVersionInfo(file.Slice(*resources.versionInfo));
  return library;
}

std::string TextLibrary::Text(int number) const {
  if (!index_ || number < 0) return {};
  // With k entries per block, number n lies in block n / k + 1 at entry n % k, since block ids
  // start at 1.
  const auto id = static_cast<std::uint32_t>(number / kEntriesPerStringBlock + 1);
  const auto& blocks = index_->blocks;
  // The binary search relies on the blocks being sorted by id, as ReadPeResources returns them.
  const auto found =
      std::lower_bound(blocks.begin(), blocks.end(), id,
                       [](const StringBlock& block, std::uint32_t wanted) { return block.id < wanted; });
  if (found == blocks.end() || found->id != id) return {};
  const ByteReader file(bytes_);
  const ByteRange entry = StringTableEntry(file, found->data, number % kEntriesPerStringBlock);
  // An entry range outside the file slices to an empty span, which gives empty text.
  return Utf16ToUtf8(file.Slice(entry), kMaxTextLength);
}

bool TextLibrary::HasNoTexts() const { return !index_ || index_->blocks.empty(); }

std::string TextLibraryPath(std::string_view executablePath) {
  const std::size_t slash = executablePath.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = executablePath.find_last_of('.');
  std::string path(executablePath);
  if (dot != std::string_view::npos && dot > nameStart) path.resize(dot);
  return path + ".dll";
}

// Any TextSource can be used here, not only a loaded library.
std::string WindowCaption(const TextSource& texts, int number) {
  return texts.Text(number) + " - " + std::string(ApplicationTitle);
}

}  // namespace tavu
