#pragma once

#include <string_view>

// The ways a reply can fail to have the shape its reader expects. Each is thrown as one of the
// failures of core/utils/json/json_failures.h, so callers keep telling them apart by kind().
namespace replyshape {

enum class Fault {
    BodyNotObject, // the whole body is no JSON object: a type failure
    Missing, // a member the shape requires is absent or null: a missing failure
    WrongKind, // a member holds another kind of value than the shape reads: a type failure
    ElementNotObject, // an element of a list of records is no object: a type failure
    NotFound, // the reply names no record at all: the application's not-found failure
};

// `key` names the member at fault and `expected` what it should have held ("an object", "a
// list"); the body and element faults name their own subject.
[[noreturn]] void fail(Fault fault, std::string_view key = {}, std::string_view expected = {});

} // namespace replyshape
