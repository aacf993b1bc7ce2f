// The JSON side of the table's readers, shared by the row's and the other messages'
// readers of this folder only (it brings nlohmann's header with it).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/table/table_row_json.h"

namespace tavu {

using Json = nlohmann::json;

// One JSON object with no key given twice, or why the message is not one.
std::optional<Rejection> ParseTableObject(std::string_view message, Json& object);
// Whether "v" is there and is exactly `version`.
std::optional<Rejection> CheckVersion(const Json& object, int version);
// The row an object holds, checked as `version` of the format has it.
TableRowRead RowOfObject(const Json& object, int version);

}  // namespace tavu
