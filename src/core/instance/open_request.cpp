#include "core/instance/open_request.h"

namespace tavu {
namespace {

// The first line names the message and its form; each path then ends with a NUL, which
// no path holds, and an empty path ends the list.
constexpr std::string_view kHeader = "TAVU-OPEN/1\n";

// The length of the UTF-8 sequence that starts at text[at], or 0 when none does there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

bool IsPlainUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) return false;
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

bool IsSlash(char c) { return c == '/' || c == '\\'; }

bool IsAbsolute(std::string_view path) {
  if (path.empty()) return false;
  if (path[0] == '/') return true;
  if (path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1])) return true;  // \\server\share
  const char drive = path[0];
  const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  return path.size() >= 3 && letter && path[1] == ':' && IsSlash(path[2]);
}

}  // namespace

bool IsRequestPath(std::string_view path) {
  return path.size() <= kMaxRequestPathBytes && IsAbsolute(path) && IsPlainUtf8(path);
}

std::string EncodeOpenRequest(const std::vector<std::string>& paths) {
  std::string message(kHeader);
  for (const std::string& path : paths) {
    message += path;
    message += '\0';
  }
  message += '\0';
  return message;
}

OpenRequestRead ReadOpenRequest(std::string_view bytes) {
  OpenRequestRead read;
  const auto invalid = [&read] {
    read.paths.clear();
    read.state = RequestState::Invalid;
    return read;
  };
  if (bytes.size() > kMaxOpenRequestBytes) return invalid();
  if (bytes.size() < kHeader.size()) {
    if (kHeader.substr(0, bytes.size()) != bytes) return invalid();
    return read;
  }
  if (bytes.substr(0, kHeader.size()) != kHeader) return invalid();
  std::size_t at = kHeader.size();
  while (at < bytes.size()) {
    const std::size_t end = bytes.find('\0', at);
    const std::string_view path =
        bytes.substr(at, end == std::string_view::npos ? bytes.size() - at : end - at);
    // A path still arriving may be cut anywhere, but never grows past its bound.
    if (end == std::string_view::npos) return path.size() > kMaxRequestPathBytes ? invalid() : read;
    if (path.empty()) {
      if (end + 1 != bytes.size()) return invalid();
      read.state = RequestState::Complete;
      return read;
    }
    if (!IsRequestPath(path) || read.paths.size() == kMaxOpenRequestPaths) return invalid();
    read.paths.emplace_back(path);
    at = end + 1;
  }
  return read;
}

}  // namespace tavu
