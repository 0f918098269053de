#pragma once

#include <QString>

#include <exception>
#include <optional>

// How a failed request for a settings section reaches its caller: an `AppException` passes
// unchanged, every other failure becomes a plain `AppException` whose message is the
// operation's prefix followed by the failure's own text.
namespace settingsfailure {

// The status of the reply a transport failure carries.
std::optional<int> replyStatus(const std::exception_ptr &failure);

[[noreturn]] void rethrowWithPrefix(const std::exception_ptr &failure, const QString &prefix);

// For a 422 whose body says why: every message of its `errors`, one per line, in the order of
// the fields and of their messages; else the body's `message` text.
std::optional<QString> fieldMessages(const std::exception_ptr &failure);
// For a 422 whose body holds a `message` text: that text.
std::optional<QString> bodyMessage(const std::exception_ptr &failure);

} // namespace settingsfailure
