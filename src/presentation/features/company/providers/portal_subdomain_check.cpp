/*
 * Keeps the portal subdomain field in step with asynchronous answers about it. Typing and company
 * name changes go through one debounce timer, a pressed suggestion goes straight to the check, and
 * both end in ask. Each request takes a ticket from _generation, and apply compares it on return
 * to tell a current answer from a stale one. The state is announced through changed, and text set
 * from here through textReplaced.
 */
#include "presentation/features/company/providers/portal_subdomain_check.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"

#include <QDebug>
#include <QPointer>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShownSuggestions = 3;

} // namespace

PortalSubdomainCheck::PortalSubdomainCheck(
    SubdomainChecker checker, std::chrono::milliseconds debounce, QObject *parent)
    : QObject(parent)
    , _checker(std::move(checker))
{
    _debounceTimer.setSingleShot(true);
    _debounceTimer.setInterval(debounce);
    connect(&_debounceTimer, &QTimer::timeout, this, [this] {
        // The member is emptied before the call, so the action runs once and may schedule another.
        if (_pendingAction)
            std::exchange(_pendingAction, {})();
    });
}

QStringList PortalSubdomainCheck::shownSuggestions() const
{
    if (!_result || _result->available)
        return {};
    return _result->suggestions.mid(0, kShownSuggestions);
}

void PortalSubdomainCheck::suggestFor(const QString &companyName)
{
    if (_edited || companyName.trimmed().isEmpty())
        return;
    restartTimer([this, companyName] { ask(companyName, std::nullopt); });
}

void PortalSubdomainCheck::onTextChanged(const QString &text)
{
    // Only a real change makes answers under way stale; a repeat of the same text leaves them
    // valid.
    if (text != _text) {
        _text = text;
        ++_generation;
    }
    // Clearing the field does not mark it as edited, but it does not undo an earlier edit either.
    if (!text.isEmpty())
        _edited = true;
    // Also drops a waiting suggestion, since both kinds of request share the timer.
    _debounceTimer.stop();
    _pendingAction = {};
    if (!text.isEmpty()) {
        restartTimer([this] { checkAvailability(_text); });
        return;
    }
    _result.reset();
    emit changed();
}

void PortalSubdomainCheck::selectSuggestion(const QString &subdomain)
{
    _text = subdomain;
    emit textReplaced(subdomain);
    _edited = true;
    checkAvailability(subdomain);
}

std::optional<QString> PortalSubdomainCheck::subdomainToSend() const
{
    const QString subdomain = _text.trimmed().toLower();
    // The result may belong to an earlier text while a new check is pending, so it counts only if
    // it answers the present one.
    if (subdomain.isEmpty() || !_result || !_result->available || _resultText != _text)
        return std::nullopt;
    return subdomain;
}

void PortalSubdomainCheck::restartTimer(std::function<void()> action)
{
    _pendingAction = std::move(action);
    _debounceTimer.start();
}

void PortalSubdomainCheck::checkAvailability(const QString &subdomain)
{
    if (subdomain.trimmed().isEmpty())
        return;
    ask(std::nullopt, subdomain);
}

void PortalSubdomainCheck::ask(std::optional<QString> companyName, std::optional<QString> subdomain)
{
    const quint64 ticket = ++_generation;
    _latestRequest = ticket;
    _isChecking = true;
    emit changed();
    const bool suggestion = companyName.has_value();
    runForOwner(
        this,
        [this, ticket, companyName, subdomain] {
            return askAndApply(ticket, companyName, subdomain);
        },
        [this, ticket, suggestion](
            std::exception_ptr failure) { fail(ticket, failure, suggestion); });
}

QCoro::Task<void> PortalSubdomainCheck::askAndApply(
    quint64 ticket, std::optional<QString> companyName, std::optional<QString> subdomain)
{
    // The object may be destroyed while the request is awaited, so no member may be touched
    // afterwards before this pointer is tested.
    const QPointer<PortalSubdomainCheck> self(this);
    const bool suggestion = companyName.has_value();
    QCoro::Task<SubdomainCheckResult> request = _checker(companyName, subdomain);
    const SubdomainCheckResult answer = co_await std::move(request);
    if (!self)
        co_return;
    apply(ticket, answer, suggestion);
}

void PortalSubdomainCheck::apply(
    quint64 ticket, const SubdomainCheckResult &answer, bool suggestion)
{
    // Two counters are needed because typing raises only _generation. If request 5 is out and an
    // edit makes the generation 6, answer 5 still ends the checking state but its result is
    // dropped.
    if (ticket == _latestRequest)
        _isChecking = false;
    if (ticket != _generation) {
        emit changed();
        return;
    }
    if (suggestion && !_edited && answer.subdomain) {
        _text = *answer.subdomain;
        _edited = true;
        emit textReplaced(_text);
    }
    _result = answer;
    // A suggestion answers the subdomain it proposes, not the field, so the two can differ when
    // the field did not take it.
    _resultText = suggestion ? answer.subdomain.value_or(QString()) : _text;
    emit changed();
}

void PortalSubdomainCheck::fail(quint64 ticket, const std::exception_ptr &failure, bool suggestion)
{
    qDebug().noquote() << (suggestion ? u"Error suggesting subdomain: "_s
                                      : u"Error checking subdomain: "_s)
            + describeFailure(failure);
    if (ticket == _latestRequest)
        _isChecking = false;
    emit changed();
}
