/*
 * Builds the dialog for one sync log entry and opens it without waiting for an answer. Status,
 * direction and time are shown for every entry, while ids, error and extra data appear only when
 * the entry carries them. The rows share one scroll area, so a long error or data block leaves the
 * actions within reach. A failed entry also gets a retry action, whose callback hangs on the
 * dialog's finished signal and not on the button.
 */
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_details_dialog.h"

#include "core/utils/time/date_format_context.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/rows/info_row_inline.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/style_sheet.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QLabel *detailsHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(theme.text.titleSmall.withWeight(700)));
    return label;
}

// The error's heading in the theme's error colour, also after the theme changes.
class SyncErrorHeading : public QLabel {
public:
    // The first colouring is done here, because changeEvent() reacts only to later style changes.
    explicit SyncErrorHeading(const QString &text)
        : QLabel(text)
    {
        setObjectName(u"syncLogDetailsErrorHeading"_s);
        setTextFormat(Qt::PlainText);
        const ui::Theme &theme = ui::theme();
        setFont(theme.font(theme.text.titleSmall.withWeight(700)));
        recolour();
    }

protected:
    // recolour() sets a style sheet, which itself raises StyleChange; without the flag the handler
    // would call itself again and again.
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::StyleChange && !_recolouring)
            recolour();
    }

private:
    void recolour()
    {
        // The application's style sheet colours labels; this one wins.
        _recolouring = true;
        // The flag must be up before this call and down only after it, since the event arrives
        // while setStyleSheet() is still running.
        setStyleSheet(u"QLabel { color: %1; }"_s.arg(ui::cssColor(ui::theme().colors.error)));
        _recolouring = false;
    }

    bool _recolouring = false;
};

// Plain text format keeps QLabel from reading markup in the error or data, so "<b>" appears as
// typed and line breaks stay.
QLabel *detailsText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

void showSyncLogDetails(QWidget *parent, const AppLocalizations &l10n,
    const QuickBooksSyncLog &entry, std::function<void()> retry)
{
    auto *dialog = new ui::Dialog(
        syncTypeMark(entry.syncType, l10n).label + u' ' + texts::quickbooksSyncDetails(l10n),
        parent);
    dialog->setObjectName(u"syncLogDetails"_s);
    // open() returns at once and nothing here keeps the pointer to close it later, so the dialog
    // deletes itself on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(new InfoRowInline(texts::status(l10n), syncStatusLabel(entry.status, l10n)));
    column->addWidget(
        new InfoRowInline(texts::direction(l10n), syncDirectionMark(entry.direction, l10n).label));
    // The moment as the backend stored it.
    const auto dates = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    const QDateTime createdAt = entry.createdAt.toQDateTime();
    column->addWidget(new InfoRowInline(
        texts::time(l10n), dates.formatMediumDate(createdAt) + u' ' + dates.formatTime(createdAt)));
    // An absent id and an empty one are treated alike: no row.
    if (entry.localId && !entry.localId->isEmpty())
        column->addWidget(new InfoRowInline(texts::localId(l10n), *entry.localId));
    if (entry.quickbooksId && !entry.quickbooksId->isEmpty())
        column->addWidget(new InfoRowInline(texts::quickbooksId(l10n), *entry.quickbooksId));
    if (entry.errorMessage && !entry.errorMessage->isEmpty()) {
        column->addWidget(new ui::Divider);
        column->addWidget(new SyncErrorHeading(texts::errorMessage(l10n)));
        column->addWidget(detailsText(*entry.errorMessage, u"syncLogDetailsError"_s));
    }
    if (entry.data) {
        column->addWidget(new ui::Divider);
        column->addWidget(detailsHeading(texts::additionalData(l10n)));
        // dump(2) indents by two spaces: {"a":1} becomes three lines, the middle one indented.
        column->addWidget(detailsText(
            QString::fromStdString(entry.data->json().dump(2)), u"syncLogDetailsData"_s));
    }
    // Takes the spare height when the dialog is taller than its rows, so that these stay together
    // at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // setWidget() switches on the background fill of the widget it receives, so the fill has to be
    // switched off after it.
    scroll->setWidget(rows);
    // The rows stand on the dialog's own surface.
    rows->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    dialog->contentLayout()->addWidget(scroll);

    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"syncLogDetailsClose"_s);
    if (entry.status == QuickBooksSyncStatus::Failed) {
        ui::Button *again = dialog->addAction(
            texts::retry(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
        again->setObjectName(u"syncLogDetailsRetry"_s);
        again->setIconName(u"refresh"_s);
        // `retry` is captured by value, because this function has returned by the time the signal
        // comes. Close ends in Rejected and skips it, and an empty function is tolerated. With
        // `parent` as context, nothing is called once that widget is gone.
        QObject::connect(dialog, &QDialog::finished, parent, [retry](int result) {
            if (result == QDialog::Accepted && retry)
                retry();
        });
    }
    dialog->open();
}
