#pragma once

#include "core/utils/time/date_format_context.h"
#include "data/models/files/project_file.h"
#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <QDate>
#include <QString>

#include <optional>

class PickerOpeningField;
namespace ui {
class TextField;
} // namespace ui

/// The tag and the expiry date of a client's or an account's document; none of either clears it.
struct DocumentDetails {
    std::optional<QString> category;
    std::optional<QDate> expiresOn;
};

/// The earliest and the latest expiry date offered: 1 January of last year and of the year twenty
/// years ahead of `today`.
[[nodiscard]] std::pair<QDate, QDate> documentExpiryRange(QDate today);
/// The line a document's options show under "Document details": its tag and "Expires on" with
/// its date, joined by " · "; empty when it has neither.
[[nodiscard]] QString documentDetailsLine(
    const ProjectFile &file, const AppLocalizations &l10n, const DateFormatContext &dates);

/// Edits a document's tag and expiry date; the date is picked from a calendar and can be cleared.
/// `today` is the user's: the calendar starts on it when the document has no expiry, and its
/// range is counted from it.
class DocumentDetailsDialog : public ui::Dialog {
    Q_OBJECT
public:
    DocumentDetailsDialog(const ProjectFile &file, QDate today, QWidget *parent);

    void setExpiry(std::optional<QDate> date);
    [[nodiscard]] DocumentDetails details() const;

    /// The details to save once "Save" was chosen; none when the dialog was closed otherwise.
    static std::optional<DocumentDetails> ask(
        QWidget *context, const ProjectFile &file, QDate today);

private:
    void pickDate();

    AppLocalizations _l10n;
    DateFormatContext _dates;
    ui::TextField *_tag;
    PickerOpeningField *_expiry;
    std::optional<QDate> _expiresOn;
    QDate _today;
};
