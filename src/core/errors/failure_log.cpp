#include "core/errors/failure_log.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "l10n/app_localizations.h"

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

// What the backend said of the failure, in its own words.
QString backendWords(const std::optional<http::Response> &response)
{
    if (!response || !response->data.is_object())
        return {};
    for (const char *key : { "message", "error" }) {
        const auto it = response->data.find(key);
        if (it != response->data.end() && it->is_string() && !it->get<std::string>().empty())
            return QString::fromStdString(it->get<std::string>());
    }
    return {};
}

// The developer's log is written in English: a failed request is described by its kind, its
// status and the backend's own words, never by the text made for the user in the user's
// language. The transport's message may quote its URL, query and all: only the scheme and host
// are kept.
QString describeRequestFailure(const http::Failure &failure)
{
    const std::optional<int> status
        = failure.response() ? std::optional(failure.response()->statusCode) : std::nullopt;
    QString words = backendWords(failure.response());
    if (words.isEmpty())
        words = withoutUrlDetails(failure.message());
    return withStatus(u"http::Failure [%1]"_s.arg(http::kindName(failure.kind())), status) + u": "_s
        + words;
}

} // namespace

QString describeFailure(const std::exception_ptr &failure)
{
    if (!failure)
        return u"no failure"_s;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        // Its text was made for the user, in the user's language: the log keeps it only while
        // that language is English.
        const QString described = withStatus(typeName(typeid(appFailure)), appFailure.statusCode());
        const std::optional<AppLocalizations> l10n = AppLocalizations::current();
        return l10n && !l10n->isEnglish() ? described : described + u": "_s + appFailure.message();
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
