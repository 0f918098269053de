/*
 * Lists a client's e-mails in a card and keeps the list in step with the logs provider. The
 * constructor builds the fixed frame once and subscribes; each change of the provider then calls
 * `render()`, which replaces the card's content with an error and a retry button, a loader, an
 * empty note or the rows. The scope is held by reference and is used by later clicks too, so it
 * must outlive the section.
 */
#include "presentation/features/crm/widgets/client_page/client_email_log_section.h"

#include "data/datasources/administration/email_log_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/crm/providers/communication_logs_provider.h"
#include "presentation/features/crm/widgets/client_page/client_page_parts.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/list_tile.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ClientEmailLogSection::ClientEmailLogSection(state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _body(nullptr)
{
    setObjectName(u"clientEmailLogSection"_s);
    auto *holder = new QWidget;
    _body = new QVBoxLayout(holder);
    _body->setContentsMargins(0, 0, 0, 0);
    auto *card = new SectionCard(
        { .child = holder, .title = texts::emailLog(pageTexts(parent)), .icon = u"email"_s });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // The parameter was moved from in the initialiser list, so only `_clientId` holds the id here.
    // The subscription is kept in a member so that it lives as long as the section.
    _logs = state::watch(
        scope, clientEmailLogsProvider(_clientId), this, [this](const auto &) { render(); });
    // Fills the card right away with whatever the provider holds now, instead of leaving it to the
    // first change.
    render();
}

ClientEmailLogSection::~ClientEmailLogSection() = default;

void ClientEmailLogSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    QVBoxLayout *layout = renewCardContent(_body, _content);
    const auto logs = _scope.read(clientEmailLogsProvider(_clientId));
    // An error counts only when there is no value: if a reload fails while older logs are still
    // held, the list stays. It is tested before the missing value, or a failed first load would
    // show the loader and no way to retry.
    if (logs.hasError() && !logs.hasValue()) {
        auto *error = new QLabel(texts::clientPageError(l10n));
        error->setObjectName(u"clientEmailLogError"_s);
        layout->addWidget(error, 0, Qt::AlignHCenter);
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        connect(retry, &ui::Button::clicked, this,
            [this] { _scope.invalidate(clientEmailLogsProvider(_clientId)); });
        layout->addWidget(retry, 0, Qt::AlignHCenter);
        return;
    }
    if (!logs.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
        return;
    }
    if (logs.value().isEmpty()) {
        auto *none = new QLabel(texts::noEmailsSentYet(l10n));
        none->setObjectName(u"clientEmailLogEmpty"_s);
        keepMutedText(none);
        layout->addWidget(none);
        return;
    }
    for (const EmailLog &log : logs.value()) {
        // An e-mail without a sending time shows its creation time. The change to local time comes
        // before the date is taken: 23:30 UTC on 3 May reads as 4 May at UTC+2.
        const QString when = l10n.formatShortDate(
            log.sentAt.value_or(log.createdAt).toQDateTime().toLocalTime().date());
        auto *row = new ui::ListTile(
            log.subject.value_or(log.typeLabel()), log.recipientEmail + u" · "_s + when);
        row->setObjectName(u"clientEmail_"_s + log.id);
        row->setLeadingIcon(log.isFailed() ? u"error_outline"_s : u"mark_email_read"_s);
        // The log is captured by copy, since the list read here ends with this call while the row
        // stays clickable.
        connect(row, &ui::ListTile::clicked, this, [this, log] {
            showEmailContentDialog(this, log, _scope.read(emailLogDataSourceProvider));
        });
        layout->addWidget(row);
    }
}
