/*
 * Edits a document's tag and expiry in a dialog, and formats the two as one line of text. The
 * chosen day lives in _expiresOn and the expiry field only displays it, so changes go through
 * setExpiry, which keeps value, text and icon in step. ask runs the dialog modally and reads
 * details() only after it was accepted. Nothing is stored here: the caller receives the values and
 * does the write.
 */
#include "presentation/common/files/document_details_dialog.h"

#include "core/utils/optional_text.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"

#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDocumentDetailsWidth = 400;
constexpr int kYearsOfExpiryAhead = 20;

// Gives a plain day the time that the formatters' QDateTime needs. Noon is far from midnight, so a
// shift of a few hours would not change the day.
QDateTime noonOf(QDate date)
{
    return QDateTime(date, QTime(12, 0));
}

// Needs file.expiresAt to be set; both callers test it first.
QDate expiryDayOf(const ProjectFile &file)
{
    return QDate::fromString(file.expiresAt->toIsoDate(), Qt::ISODate);
}

} // namespace

std::pair<QDate, QDate> documentExpiryRange(QDate today)
{
    // For any day in 2025 this gives 1 January 2024 to 1 January 2045.
    return { QDate(today.year() - 1, 1, 1), QDate(today.year() + kYearsOfExpiryAhead, 1, 1) };
}

QString documentDetailsLine(
    const ProjectFile &file, const AppLocalizations &l10n, const DateFormatContext &dates)
{
    QStringList parts;
    // A missing tag and an empty one count alike, so neither leaves a stray separator in the
    // joined line.
    if (!file.category.value_or(QString()).isEmpty())
        parts.append(*file.category);
    if (file.expiresAt)
        parts.append(texts::expiresOn(l10n) + u' ' + dates.formatDate(noonOf(expiryDayOf(file))));
    return parts.join(u" · "_s);
}

// The later initialisers read _l10n, so it must stay declared ahead of _dates, _tag and _expiry in
// the class.
DocumentDetailsDialog::DocumentDetailsDialog(const ProjectFile &file, QDate today, QWidget *parent)
    : ui::Dialog(texts::documentDetails(AppLocalizations::of(parent)), parent)
    , _l10n(AppLocalizations::of(parent))
    , _dates(DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() }))
    , _tag(new ui::TextField(texts::documentTag(_l10n)))
    , _expiry(new PickerOpeningField(texts::expirationDate(_l10n)))
    , _today(today)
{
    setObjectName(u"documentDetailsDialog"_s);
    auto *content = new QWidget(this);
    content->setMinimumWidth(kDocumentDetailsWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    _tag->setObjectName(u"documentTag"_s);
    _tag->setHint(texts::documentTagHint(_l10n));
    _tag->setText(file.category.value_or(QString()));
    layout->addWidget(_tag);
    _expiry->setObjectName(u"documentExpiry"_s);
    connect(_expiry, &PickerOpeningField::pickRequested, this, [this] { pickDate(); });
    // The icon has two jobs, told apart by the state that setExpiry left: the cross clears the
    // date, the calendar opens the picker.
    connect(_expiry, &ui::TextField::suffixIconClicked, this, [this] {
        if (_expiresOn)
            setExpiry(std::nullopt);
        else
            pickDate();
    });
    layout->addWidget(_expiry);
    contentLayout()->addWidget(content);
    // Goes through setExpiry even without a date, so that the field starts with its "no
    // expiration" text and the calendar icon.
    setExpiry(file.expiresAt ? std::optional(expiryDayOf(file)) : std::nullopt);

    auto *cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary);
    auto *save = addAction(texts::save(_l10n), ActionRole::Primary);
    cancel->setObjectName(u"documentDetailsCancel"_s);
    save->setObjectName(u"documentDetailsSave"_s);
    connect(cancel, &ui::Button::clicked, this, &QDialog::reject);
    connect(save, &ui::Button::clicked, this, &QDialog::accept);
    _tag->lineEdit()->setFocus();
}

void DocumentDetailsDialog::pickDate()
{
    ui::DatePicker picker(
        { texts::expirationDate(_l10n), texts::save(_l10n), texts::cancel(_l10n) },
        _expiresOn.value_or(_today), this);
    const auto [first, last] = documentExpiryRange(_today);
    picker.setRange(first, last);
    // exec blocks until the picker closes; any other way out leaves the expiry as it was.
    if (picker.exec() == QDialog::Accepted)
        setExpiry(picker.selectedDate());
}

void DocumentDetailsDialog::setExpiry(std::optional<QDate> date)
{
    _expiresOn = date;
    // Without a date the field still holds text, so whether an expiry is set must be read from
    // _expiresOn.
    _expiry->setText(date ? _dates.formatFullDate(noonOf(*date)) : texts::noExpiration(_l10n));
    _expiry->setSuffixIcon(date ? u"close"_s : u"calendar_today"_s);
}

DocumentDetails DocumentDetailsDialog::details() const
{
    return { .category = trimmedOrNone(_tag->text()), .expiresOn = _expiresOn };
}

std::optional<DocumentDetails> DocumentDetailsDialog::ask(
    QWidget *context, const ProjectFile &file, QDate today)
{
    DocumentDetailsDialog dialog(file, today, context);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.details();
}
