#include "core/errors/failure_log.h"

#include "core/errors/app_exception.h"

#include "http/failure.h"

#include <QLoggingCategory>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcIgnoredFailures, "torvanel.failures.ignored")

// "NotFoundException" rather than the compiler's mangled "17NotFoundException".
QString typeName(const std::type_info &type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

QString withStatus(const QString &type, std::optional<int> statusCode)
{
    return statusCode ? u"%1 (status %2)"_s.arg(type).arg(*statusCode) : type;
}

// The request's own message may quote its URL, query and all; the mapped failure keeps only
// what the user could be told.
QString describeRequestFailure(const http::Failure &failure)
{
    const std::optional<int> status
        = failure.response() ? std::optional(failure.response()->statusCode) : std::nullopt;
    QString mapped;
    try {
        std::rethrow_exception(AppException::fromDioException(failure));
    } catch (const AppException &appFailure) {
        mapped = appFailure.message();
    }
    return withStatus(u"http::Failure [%1]"_s.arg(http::kindName(failure.kind())), status) + u": "_s
        + mapped;
}

} // namespace

QString describeFailure(const std::exception_ptr &failure)
{
    if (!failure)
        return u"no failure"_s;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        return withStatus(typeName(typeid(appFailure)), appFailure.statusCode()) + u": "_s
            + appFailure.message();
    } catch (const http::Failure &requestFailure) {
        return describeRequestFailure(requestFailure);
    } catch (const std::exception &other) {
        return typeName(typeid(other)) + u": "_s + QString::fromUtf8(other.what());
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        return u"a failure of type "_s + (type ? typeName(*type) : u"unknown"_s);
    }
}

void logIgnoredFailure(const QString &context, const std::exception_ptr &failure)
{
    qCInfo(lcIgnoredFailures).noquote()
        << context + u": ignored failure: "_s + describeFailure(failure);
}
