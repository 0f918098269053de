#pragma once

#include <QString>

#include <optional>

namespace layout {

struct CountertopSheet;

// Who sends the sheet and for which job; empty texts are left out.
struct CountertopMailSender {
    QString title {};
    QString address {};
    std::optional<QString> userName {};
    std::optional<QString> companyName {};
};

// "Countertop sheet – Baker kitchen", or "Countertop sheet" without a title.
QString countertopSheetSubject(const QString &title);
// The e-mail's default text, four paragraphs: greeting, what is attached, the ask, signature.
QString countertopSheetMessage(const CountertopSheet &sheet, const CountertopMailSender &sender);
// The message as HTML paragraphs, every character that could open markup escaped.
QString countertopSheetHtml(const QString &message);

} // namespace layout
