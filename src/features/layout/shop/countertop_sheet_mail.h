#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

namespace layout {

struct CountertopSheet;

// Who sends the sheet and for which job; empty texts are left out.
struct CountertopMailSender {
    QString title {};
    QString address {};
    std::optional<QString> userName {};
    std::optional<QString> companyName {};
};

// "Countertop sheet – Baker kitchen", or "Countertop sheet" without a title, in the words of
// `l10n`.
QString countertopSheetSubject(const QString &title, const AppLocalizations &l10n);
// The e-mail's default text in the words of `l10n`, four paragraphs: greeting, what is
// attached, the ask, signature.
QString countertopSheetMessage(
    const CountertopSheet &sheet, const CountertopMailSender &sender, const AppLocalizations &l10n);
// The message as HTML paragraphs, every character that could open markup escaped.
QString countertopSheetHtml(const QString &message);

} // namespace layout
