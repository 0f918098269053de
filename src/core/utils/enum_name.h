#pragma once

namespace jsonio {

// One value of an enumeration and its wire text.
template <typename E> struct EnumName {
    E value;
    const char *wire;
};

} // namespace jsonio
