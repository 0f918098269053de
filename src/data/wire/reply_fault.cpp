
/*
 * Turns a `Fault` into the exception that stands for it.
 */
#include "data/wire/reply_fault.h"
#include "core/errors/app_exception.h"
#include "core/utils/json/json_io.h"

namespace replyshape {

void fail(Fault fault, std::string_view key, std::string_view expected)
{
    if (fault == Fault::BodyNotObject)
        jsonio::failType("reply body", "an object");
    if (fault == Fault::Missing)
        jsonio::failMissing(key);
    if (fault == Fault::ElementNotObject)
        jsonio::failType("list element", "an object");
    if (fault == Fault::NotFound)
        throw NotFoundException();
    // `WrongKind` ends here, and so would a new `Fault` that gets no branch of its own above.
    jsonio::failType(key, expected);
}

} // namespace replyshape
