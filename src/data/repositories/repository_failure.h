#pragma once

#include <QString>

#include <exception>
#include <optional>

// How a repository that sends its own requests hands a failure to its caller. An `AppException`
// always passes unchanged; the rules differ in what a transport failure becomes.
namespace repositoryfailure {

// The status of the reply a transport failure carries.
std::optional<int> replyStatus(const std::exception_ptr &failure);

// Every failure but an `AppException` becomes a plain `AppException` whose message is the
// operation's prefix followed by the failure's own text.
[[noreturn]] void rethrowWithPrefix(const std::exception_ptr &failure, const QString &prefix);
// A transport failure becomes its typed failure (`AppException::fromDioException`); any other
// failure (a reply of the wrong shape) the prefixed plain `AppException`.
[[noreturn]] void rethrowTyped(const std::exception_ptr &failure, const QString &prefix);

// For a 422 whose body says why: every message of its `errors`, one per line, in the order of
// the fields and of their messages; else the body's `message` text.
std::optional<QString> fieldMessages(const std::exception_ptr &failure);
// For a 422 whose body holds a `message` text: that text.
std::optional<QString> bodyMessage(const std::exception_ptr &failure);

} // namespace repositoryfailure
