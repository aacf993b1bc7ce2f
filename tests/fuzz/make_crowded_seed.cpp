// Writes a text library with thousands of section headers and of names sharing one language
// directory: a seed that a reader rescanning them per lookup takes tens of seconds on.
#include <cstdio>
#include <fstream>

#include "support/crowded_library.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.dll\n", argv[0]);
    return 2;
  }
  tavu::test::CrowdedLibraryShape shape;
  shape.sections = 2048;
  shape.names = 2048;
  shape.languages = 2048;
  const auto bytes = tavu::test::MakeCrowdedLibrary(shape);
  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file ? 0 : 1;
}
