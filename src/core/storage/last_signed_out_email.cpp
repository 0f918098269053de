#include "core/storage/last_signed_out_email.h"

#include <utility>

std::optional<QString> LastSignedOutEmail::take()
{
    return std::exchange(_email, std::nullopt);
}
