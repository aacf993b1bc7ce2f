// A crafted text library that is costly for a reader that rescans: many section headers
// and many string-table names, all sharing one crowded language directory. Plain C++ with
// no Qt, so the benchmark program builds the same file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavu::test {

struct CrowdedLibraryShape {
  std::uint32_t sections = 1;   // section headers; the resources' own comes last (at most 65535)
  std::uint32_t names = 1;      // names under the string-table type: blocks 1, 2, ... 65535, 1, ...
  std::uint32_t languages = 1;  // entries of the one language directory every name points at
  std::size_t fileSize = 0;     // zeros are added up to this size
};

// Every block holds the same sixteen one-letter texts: entry i of any block is 'A' + i.
inline char CrowdedLibraryText(int number) { return static_cast<char>('A' + number % 16); }

inline std::vector<std::uint8_t> MakeCrowdedLibrary(const CrowdedLibraryShape& shape) {
  std::vector<std::uint8_t> b;
  const auto put16 = [&b](std::size_t at, std::uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  // A directory of `count` entries: the two 16-bit counts together hold up to 131070.
  const auto putDirectoryHeader = [&](std::size_t at, std::uint32_t count) {
    put16(at + 12, count > 0xFFFF ? count - 0xFFFF : 0);
    put16(at + 14, count > 0xFFFF ? 0xFFFF : count);
  };

  // Headers: MZ, PE32+, `sections` section headers.
  put16(0, 0x5A4D);
  put32(0x3C, 0x40);
  put32(0x40, 0x00004550);
  put16(0x44, 0x8664);
  put16(0x46, shape.sections);
  put16(0x54, 240);
  const std::size_t optional = 0x58;
  put16(optional, 0x20B);
  put32(optional + 108, 16);
  const std::size_t table = optional + 240;
  const std::size_t resources = (table + 40 * std::size_t{shape.sections} + 0x1FF) & ~std::size_t{0x1FF};
  const std::uint32_t resourceRva = 0x1000 * shape.sections;
  // Empty decoys below the resources' address, so a lookup cannot stop at the first header.
  for (std::uint32_t i = 0; i + 1 < shape.sections; ++i) put32(table + 40 * i + 12, 0x1000 * (i + 1));

  // Resources: root -> type 6 -> names -> one language directory -> one data entry -> one block.
  const std::size_t typeDirectory = 0x18;
  const std::size_t languageDirectory = typeDirectory + 16 + 8 * std::size_t{shape.names};
  const std::size_t dataEntry = languageDirectory + 16 + 8 * std::size_t{shape.languages};
  const std::size_t block = dataEntry + 16;
  const std::size_t r = resources;
  putDirectoryHeader(r, 1);
  put32(r + 16, 6);
  put32(r + 20, 0x80000000u | typeDirectory);
  putDirectoryHeader(r + typeDirectory, shape.names);
  for (std::uint32_t i = 0; i < shape.names; ++i) {
    put32(r + typeDirectory + 16 + 8 * i, i % 0xFFFF + 1);
    put32(r + typeDirectory + 20 + 8 * i, 0x80000000u | languageDirectory);
  }
  putDirectoryHeader(r + languageDirectory, shape.languages);
  for (std::uint32_t i = 0; i < shape.languages; ++i) {
    put32(r + languageDirectory + 16 + 8 * i, 0x0809);
    put32(r + languageDirectory + 20 + 8 * i, static_cast<std::uint32_t>(dataEntry));
  }
  put32(r + dataEntry, resourceRva + static_cast<std::uint32_t>(block));
  put32(r + dataEntry + 4, 16 * 4);
  for (int i = 0; i < 16; ++i) {
    put16(r + block + 4 * i, 1);
    put16(r + block + 4 * i + 2, static_cast<std::uint32_t>(CrowdedLibraryText(i)));
  }
  const auto resourceSize = static_cast<std::uint32_t>(b.size() - resources);

  put32(optional + 112 + 16, resourceRva);
  put32(optional + 112 + 20, resourceSize);
  const std::size_t own = table + 40 * std::size_t{shape.sections - 1};
  put32(own + 8, resourceSize);
  put32(own + 12, resourceRva);
  put32(own + 16, resourceSize);
  put32(own + 20, static_cast<std::uint32_t>(resources));
  if (b.size() < shape.fileSize) b.resize(shape.fileSize);
  return b;
}

}  // namespace tavu::test
