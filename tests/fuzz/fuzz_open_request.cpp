// Fuzzes the reading of a later start's request on the local socket: any bytes, whole
// or in any beginning, and a request that is read whole writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/instance/open_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavu::OpenRequestRead read = tavu::ReadOpenRequest(bytes);
  if (read.state == tavu::RequestState::Complete) {
    for (const std::string& path : read.paths)
      if (!tavu::IsRequestPath(path)) std::abort();
    if (tavu::EncodeOpenRequest(read.paths) != bytes) std::abort();
  }
  // Once refused or whole, a message is refused whatever follows.
  if (size > 0 && tavu::ReadOpenRequest(bytes.substr(0, size - 1)).state != tavu::RequestState::Incomplete &&
      read.state != tavu::RequestState::Invalid)
    std::abort();
  return 0;
}
