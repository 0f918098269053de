#include "presentation/common/email/email_error_details_dialog.h"

#include "data/labels/mail_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/email_compose.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *detailLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

EmailErrorDetailsDialog::EmailErrorDetailsDialog(const EmailLog &log, QWidget *parent)
    : ui::Dialog(texts::emailErrorDetails(pageTexts(parent)), parent)
{
    setObjectName(u"emailErrorDetailsDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    QVBoxLayout *content = contentLayout();
    content->addWidget(detailLine(
        texts::subjectLabel(l10n) + u": "_s + log.subject.value_or(texts::notAvailable(l10n)),
        u"errorSubject"_s));
    content->addWidget(detailLine(
        texts::recipientLabel(l10n) + u": "_s + log.recipientEmail, u"errorRecipient"_s));
    content->addWidget(
        detailLine(texts::type(l10n) + u": "_s + mailTypeLabel(log.type, l10n), u"errorType"_s));
    content->addWidget(detailLine(
        texts::status(l10n) + u": "_s + mailStatusLabel(log.status, l10n), u"errorStatus"_s));
    QLabel *heading = detailLine(texts::emailErrorHeading(l10n), u"errorHeading"_s);
    heading->setFont(theme.font(theme.text.titleSmall.withWeight(700)));
    setTextColor(heading, readableAccent(theme.colors.error));
    content->addWidget(heading);
    QLabel *reason
        = detailLine(log.errorMessage.value_or(texts::noErrorDetails(l10n)), u"errorMessage"_s);
    reason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTextColor(reason, readableAccent(theme.colors.error));
    content->addWidget(reason);
    addAction(texts::close(l10n), ActionRole::Primary, Accepted);
}
