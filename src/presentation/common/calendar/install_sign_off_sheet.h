#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;
struct InstallSignOff;
namespace state {
class Container;
}

// What the customer answers on the sign-off. The decision and the satisfaction box follow each
// other: accepting ticks the box and rejecting unticks it; ticking the box accepts. Only a
// rejection keeps a reason.
class InstallSignOffAnswers {
public:
    // "accepted", "rejected" or none.
    void decide(std::optional<QString> decision);
    void confirmSatisfaction(bool confirmed);
    void setReason(QString reason);

    [[nodiscard]] const std::optional<QString> &decision() const { return _decision; }
    [[nodiscard]] bool satisfied() const { return _satisfied; }
    [[nodiscard]] const QString &reason() const { return _reason; }
    [[nodiscard]] bool rejected() const { return _decision == QStringLiteral("rejected"); }

private:
    std::optional<QString> _decision;
    bool _satisfied = false;
    QString _reason;
};

// The sign-off's document as the preview shows it: the body inside a whole page of its own.
[[nodiscard]] QString installSignOffDocument(const QString &bodyHtml);

// The customer reads the sign-off, accepts or rejects it, confirms satisfaction and signs; one
// request sends it all. True once signed (after `onSigned`), false through the close button,
// none when the sheet was dismissed or `context` went away.
QCoro::Task<std::optional<bool>> showInstallSignOffFormSheet(QWidget *context,
    state::Container &scope, InstallSignOff signOff, std::function<void()> onSigned = {});
