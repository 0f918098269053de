#pragma once

#include "data/models/company/subdomain_check_result.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorofwd.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

/// Asks the backend about a subdomain: with a company name for a suggestion, or with a
/// subdomain for its availability (the repository's checkSubdomain).
using SubdomainChecker = std::function<QCoro::Task<SubdomainCheckResult>(
    std::optional<QString> companyName, std::optional<QString> subdomain)>;

inline constexpr std::chrono::milliseconds kSubdomainDebounce { 500 };

/// The setup wizard's portal subdomain: the field's text, the suggestion taken from the company
/// name while the user has not typed a subdomain, and the availability of what the field holds.
/// Suggestion and check share one debounce timer. An answer counts only while nothing newer was
/// asked and the field still holds what was asked; any other answer is stale and dropped.
class PortalSubdomainCheck final : public QObject {
    Q_OBJECT

public:
    explicit PortalSubdomainCheck(SubdomainChecker checker,
        std::chrono::milliseconds debounce = kSubdomainDebounce, QObject *parent = nullptr);

    [[nodiscard]] const QString &text() const { return _text; }
    /// Once true, the field takes no more suggestions.
    [[nodiscard]] bool isEdited() const { return _edited; }
    [[nodiscard]] bool isChecking() const { return _isChecking; }
    [[nodiscard]] const std::optional<SubdomainCheckResult> &result() const { return _result; }
    /// The alternatives offered as chips: at most three, and only after a refusal.
    [[nodiscard]] QStringList shownSuggestions() const;

    /// After a pause, asks for a subdomain made from the name; nothing for a blank name or once
    /// the field is edited.
    void suggestFor(const QString &companyName);
    /// The user changed the field.
    void onTextChanged(const QString &text);
    /// A suggestion chip was pressed: the field takes it and is checked without the pause.
    void selectSuggestion(const QString &subdomain);

    /// What the company is saved with: the field trimmed and lower-cased, only when the last
    /// answer said that exactly this text is available.
    [[nodiscard]] std::optional<QString> subdomainToSend() const;

signals:
    /// The checking flag or the result changed.
    void changed();
    /// The field must show `text`; setting it must not call onTextChanged.
    void textReplaced(const QString &text);

private:
    void restartTimer(std::function<void()> action);
    void checkAvailability(const QString &subdomain);
    void ask(std::optional<QString> companyName, std::optional<QString> subdomain);
    QCoro::Task<void> askAndApply(
        quint64 ticket, std::optional<QString> companyName, std::optional<QString> subdomain);
    void apply(quint64 ticket, const SubdomainCheckResult &answer, bool suggestion);
    void fail(quint64 ticket, const std::exception_ptr &failure, bool suggestion);

    SubdomainChecker _checker;
    QTimer _debounceTimer;
    std::function<void()> _pendingAction;
    QString _text;
    bool _edited = false;
    bool _isChecking = false;
    std::optional<SubdomainCheckResult> _result;
    QString _resultText; // the field's text that `_result` answers
    quint64 _generation = 0; // grows with every request and every change of the field
    quint64 _latestRequest = 0;
};
