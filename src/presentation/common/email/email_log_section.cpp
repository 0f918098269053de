#include "presentation/common/email/email_log_section.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/audit/audit_log_tile.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/email/compose_email_dialog.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/email/email_error_details_dialog.h"
#include "presentation/common/email/email_log_tile.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

QWidget *emailListFailure(const QString &text, const QString &name)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    auto *column = new QVBoxLayout(box);
    column->addWidget(
        new IconView(u"error_outline"_s, 32, ui::theme().colors.error), 0, Qt::AlignHCenter);
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return box;
}

QWidget *logLoading()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
    return box;
}

// A page of the tab area that scrolls on its own.
QScrollArea *scrollingPage(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

void replaceShown(QVBoxLayout *holder, QWidget *&shown, QWidget *replacement)
{
    if (shown) {
        holder->removeWidget(shown);
        shown->deleteLater();
    }
    shown = replacement;
    holder->addWidget(shown);
}

// A new, empty list in place of what was shown.
QVBoxLayout *freshColumn(QVBoxLayout *holder, QWidget *&shown)
{
    replaceShown(holder, shown, new QWidget);
    auto *column = new QVBoxLayout(shown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

EmailLogSection::EmailLogSection(state::Scope &scope, EmailLogSectionArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{
    setObjectName(u"emailLogSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *emails = new QWidget;
    emails->setObjectName(u"emailLogList"_s);
    _emails = new QVBoxLayout(emails);
    _emails->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (_args.embedded) {
        outer->addWidget(emails);
    } else if (_args.clientId && !_args.quoteId) {
        auto *clientLog = new QWidget;
        clientLog->setObjectName(u"clientLogList"_s);
        _clientLog = new QVBoxLayout(clientLog);
        _clientLog->setContentsMargins(0, 0, 0, 0);
        auto *tabs = new QWidget;
        auto *column = new QVBoxLayout(tabs);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ui::TabBar;
        bar->setObjectName(u"emailLogTabs"_s);
        bar->addTab(texts::clientLog(l10n));
        bar->addTab(texts::emailLog(l10n));
        auto *pages = new QStackedWidget;
        pages->setFixedHeight(kTabAreaHeight);
        pages->addWidget(scrollingPage(clientLog));
        pages->addWidget(scrollingPage(emails));
        connect(bar, &ui::TabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
        bar->setCurrentIndex(0);
        column->addWidget(bar);
        column->addWidget(pages);
        outer->addWidget(new SectionCard({ .child = tabs,
            .title = texts::activity(l10n),
            .icon = u"history"_s,
            .trailing = buildHeaderActions() }));
        _auditWatch = state::watch(scope, clientAuditLogsProvider(*_args.clientId), this,
            [this](const auto &) { renderClientLog(); });
        renderClientLog();
    } else {
        outer->addWidget(new SectionCard({ .child = emails,
            .title = texts::emailLog(l10n),
            .icon = u"email"_s,
            .trailing = buildHeaderActions() }));
    }
    const auto onEmails = [this](const auto &) { renderEmails(); };
    _emailWatch = _args.quoteId
        ? state::watch(scope, quoteEmailLogsProvider(*_args.quoteId), this, onEmails)
        : _args.projectId
        ? state::watch(scope, projectEmailLogsProvider(*_args.projectId), this, onEmails)
        : state::watch(
            scope, clientEmailLogsProvider(_args.clientId.value_or(QString())), this, onEmails);
    renderEmails();
}

EmailLogSection::~EmailLogSection() = default;

QWidget *EmailLogSection::buildHeaderActions()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    auto *send = new ui::IconButton(u"send"_s);
    send->setObjectName(u"emailLogSend"_s);
    send->setToolTip(texts::sendEmail(l10n));
    connect(send, &ui::IconButton::clicked, this, &EmailLogSection::compose);
    row->addWidget(send);
    auto *again = new ui::IconButton(u"refresh"_s);
    again->setObjectName(u"emailLogRefresh"_s);
    again->setToolTip(texts::refresh(l10n));
    connect(again, &ui::IconButton::clicked, this, &EmailLogSection::refresh);
    row->addWidget(again);
    return actions;
}

void EmailLogSection::refresh()
{
    if (_args.quoteId) {
        _scope.invalidate(quoteEmailLogsProvider(*_args.quoteId));
    } else if (_args.projectId) {
        _scope.invalidate(projectEmailLogsProvider(*_args.projectId));
    } else if (_args.clientId) {
        _scope.invalidate(clientEmailLogsProvider(*_args.clientId));
        _scope.invalidate(clientAuditLogsProvider(*_args.clientId));
    }
}

void EmailLogSection::compose()
{
    showComposeEmailDialog(this, _scope, _args.projectId, { .clientId = _args.clientId });
}

void EmailLogSection::renderEmails()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto logs = _args.quoteId ? _scope.read(quoteEmailLogsProvider(*_args.quoteId))
        : _args.projectId
        ? _scope.read(projectEmailLogsProvider(*_args.projectId))
        : _scope.read(clientEmailLogsProvider(_args.clientId.value_or(QString())));
    if (!logs.hasValue()) {
        QWidget *shown = logs.hasError()
            ? emailListFailure(texts::errorLoadingEmailLogs(l10n), u"emailLogError"_s)
            : logLoading();
        replaceShown(_emails, _emailsShown, shown);
        return;
    }
    QVBoxLayout *column = freshColumn(_emails, _emailsShown);
    if (logs.value().isEmpty()) {
        auto *empty = new EmptyState(
            { .icon = u"outgoing_mail"_s, .title = texts::noEmailsSentYet(l10n), .compact = true });
        empty->setObjectName(u"emailLogEmpty"_s);
        column->addWidget(empty);
        return;
    }
    const EmailLogTile::Actions actions { .open = [this](const EmailLog &log) { open(log); },
        .resend = [this](const EmailLog &log) { resend(log); } };
    const QTimeZone zone = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
    for (const EmailLog &log : logs.value())
        column->addWidget(new EmailLogTile(log, actions, zone, _emailsShown));
    column->addStretch(1);
}

void EmailLogSection::renderClientLog()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto logs = _scope.read(clientAuditLogsProvider(*_args.clientId));
    if (!logs.hasValue()) {
        QWidget *shown = logs.hasError()
            ? emailListFailure(texts::errorLoadingActivity(l10n), u"clientLogError"_s)
            : logLoading();
        replaceShown(_clientLog, _clientLogShown, shown);
        return;
    }
    QVBoxLayout *column = freshColumn(_clientLog, _clientLogShown);
    if (logs.value().isEmpty()) {
        auto *empty = new EmptyState(
            { .icon = u"history"_s, .title = texts::noActivityYet(l10n), .compact = true });
        empty->setObjectName(u"clientLogEmpty"_s);
        column->addWidget(empty);
        return;
    }
    const QTimeZone zone = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
    for (const AuditLog &log : logs.value())
        column->addWidget(
            new AuditLogTile(log, pageTexts(_clientLogShown), zone, nullptr, _clientLogShown));
    column->addStretch(1);
}

void EmailLogSection::open(const EmailLog &log)
{
    if (emailOpensErrorDetails(log)) {
        auto *dialog = new EmailErrorDetailsDialog(log, window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return;
    }
    showEmailContentDialog(this, log, _scope);
}

void EmailLogSection::resend(const EmailLog &log)
{
    runForOwner(this, [self = QPointer(this), id = log.id]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(self);
        const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(self,
            texts::confirmResendEmail(l10n), texts::confirmResendEmailMessage(l10n),
            ConfirmationDialogOptions { .confirmLabel = texts::resend(l10n),
                .cancelLabel = {},
                .type = ConfirmationDialogType::normal,
                .iconName = u"replay"_s,
                .details = {} });
        if (!self || confirmed != true)
            co_return;
        const auto notifier = self->_scope.notifier(emailLogProvider);
        const bool resent = co_await awaitAction(self, notifier->resend(id));
        // The lists follow the resend through its change notice.
        if (self && resent)
            SnackBarHelper::showSuccess(self, texts::emailResentSuccessfully(pageTexts(self)));
    });
}
