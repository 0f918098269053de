/*
 * Explicit instantiation definitions put the code of these templates into this one object file.
 * Each `extern template` declaration in the header needs its match here, or units that use it can
 * fail to link.
 */
#include "json/ordered_json_instances.h"

template class nlohmann::detail::serializer<nlohmann::ordered_json>;
template class nlohmann::detail::lexer<nlohmann::ordered_json, jsoninstances::StringInput>;
template class nlohmann::detail::lexer<nlohmann::ordered_json, jsoninstances::CharsInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, jsoninstances::StringInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, jsoninstances::CharsInput>;
template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
