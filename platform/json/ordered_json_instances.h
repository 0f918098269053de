#pragma once

// The printer and the reader of the project's JSON type (`nlohmann::ordered_json`), compiled once
// in ordered_json_instances.cpp instead of again in every unit that reads or writes JSON.

#include <nlohmann/json.hpp>

#include <string>

namespace jsoninstances {

using StringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using CharsInput = nlohmann::detail::iterator_input_adapter<const char *>;

} // namespace jsoninstances

extern template class nlohmann::detail::serializer<nlohmann::ordered_json>;
extern template class nlohmann::detail::lexer<nlohmann::ordered_json, jsoninstances::StringInput>;
extern template class nlohmann::detail::lexer<nlohmann::ordered_json, jsoninstances::CharsInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, jsoninstances::StringInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, jsoninstances::CharsInput>;
extern template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
