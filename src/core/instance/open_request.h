// The message a later start sends to the running Tavu of the same settings folder: the
// files it was given, as absolute paths, and the answer that it arrived. The message
// comes from outside the program and is read as hostile: bounded, and only paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavu {

inline constexpr std::size_t kMaxOpenRequestBytes = std::size_t{64} * 1024;
inline constexpr std::size_t kMaxOpenRequestPaths = 64;
inline constexpr std::size_t kMaxRequestPathBytes = 4096;

// What the running Tavu answers once it has read a whole request.
inline constexpr std::string_view kOpenRequestAnswer = "TAVU-OPENED\n";

// A path a request may carry: absolute (a leading slash, a drive letter and a slash, or
// a network share), valid UTF-8 of at most kMaxRequestPathBytes, with no control
// character.
bool IsRequestPath(std::string_view path);

// The message for the given paths, in order; at most kMaxOpenRequestPaths of them, each
// one a request path (the caller leaves out the others).
std::string EncodeOpenRequest(const std::vector<std::string>& paths);

enum class RequestState {
  Incomplete,  // a correct beginning: more bytes may follow
  Complete,    // a whole request, with its paths
  Invalid,     // never a request, whatever follows
};

struct OpenRequestRead {
  RequestState state = RequestState::Incomplete;
  std::vector<std::string> paths;
};

// Reads the bytes received so far. More than kMaxOpenRequestBytes, more paths than
// kMaxOpenRequestPaths, a path that is not a request path or bytes after the end make
// the request invalid.
OpenRequestRead ReadOpenRequest(std::string_view bytes);

}  // namespace tavu
