#include "core/router/last_signed_out_email.h"

#include <utility>

namespace {

std::optional<QString> &stored()
{
    static std::optional<QString> email;
    return email;
}

} // namespace

void LastSignedOutEmail::set(const std::optional<QString> &email)
{
    stored() = email;
}

std::optional<QString> LastSignedOutEmail::value()
{
    return stored();
}

std::optional<QString> LastSignedOutEmail::take()
{
    return std::exchange(stored(), std::nullopt);
}
