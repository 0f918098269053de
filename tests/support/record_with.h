#pragma once

#include <utility>

namespace testsupport {

/// A default record with the fields that `edit` sets. The widely copied records declare their
/// constructors (defined once, out of line), so they take no designated initialisers.
template <typename Record, typename Edit> Record recordWith(Edit &&edit)
{
    Record record;
    std::forward<Edit>(edit)(record);
    return record;
}

} // namespace testsupport
