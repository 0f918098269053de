/*
 * Keeps one optional e-mail for the whole process in a function-local static; take empties it, so
 * a second take in a row gives nullopt.
 */
#include "core/router/last_signed_out_email.h"

#include <utility>

namespace {

std::optional<QString> &rememberedEmail()
{
    static std::optional<QString> email;
    return email;
}

} // namespace

void LastSignedOutEmail::set(const std::optional<QString> &email)
{
    rememberedEmail() = email;
}

std::optional<QString> LastSignedOutEmail::value()
{
    return rememberedEmail();
}

std::optional<QString> LastSignedOutEmail::take()
{
    return std::exchange(rememberedEmail(), std::nullopt);
}
