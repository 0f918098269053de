#include "presentation/common/notifications/notification_preview_dialog.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *previewPlainText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    setTextColor(label, ui::theme().colors.onSurface);
    return label;
}

QWidget *titledChannel(const QString &title, const QString &body, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    layout->addWidget(previewPlainText(title, ui::theme().text.titleMedium, page));
    layout->addWidget(previewPlainText(body, ui::theme().text.bodyMedium, page));
    layout->addStretch(1);
    return page;
}

} // namespace

NotificationPreviewDialog::NotificationPreviewDialog(
    state::Scope &scope, NotificationPreviewKey key, QWidget *parent)
    : ui::Dialog(texts::previewNotification(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _key(std::move(key))
    , _bodyLayout(new QVBoxLayout)
{
    setObjectName(u"notificationPreviewDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    if (!_key.projectId) {
        auto *note = new QLabel(texts::sampleDataNote(l10n));
        note->setObjectName(u"sampleDataNote"_s);
        note->setWordWrap(true);
        keepMutedText(note);
        contentLayout()->addWidget(note);
    }
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addLayout(_bodyLayout);
    addAction(texts::editTemplate(l10n), ActionRole::Secondary)
        ->setObjectName(u"previewEditTemplate"_s);
    connect(findChild<ui::Button *>(u"previewEditTemplate"_s), &ui::Button::clicked, this,
        &NotificationPreviewDialog::editTemplate);
    addAction(texts::close(l10n), ActionRole::Primary, Accepted)->setObjectName(u"previewClose"_s);
    _preview = state::watch(scope, notificationPreviewProvider(_key), this,
        [this](const state::AsyncValue<NotificationPreview> &preview) { render(preview); });
}

void NotificationPreviewDialog::render(const state::AsyncValue<NotificationPreview> &preview)
{
    if (_body)
        _body->deleteLater();
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (preview.isLoading() && !preview.hasValue()) {
        auto *progress = new ui::LinearProgress;
        progress->setValue(std::nullopt);
        _body = progress;
    } else if (preview.hasError()) {
        auto *error
            = previewPlainText(texts::errorWithDetails(l10n, friendlyErrorMessage(preview.error())),
                ui::theme().text.bodyMedium, nullptr);
        setTextColor(error, ui::theme().colors.error);
        _body = error;
    } else {
        _replyTemplateId = preview.valueOrNull()->templateId;
        _body = channelsView(*preview.valueOrNull());
    }
    _body->setObjectName(u"notificationPreviewBody"_s);
    _bodyLayout->addWidget(_body);
    placeSurface();
}

QWidget *NotificationPreviewDialog::channelsView(const NotificationPreview &preview)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *view = new QWidget;
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new ui::TabBar(view);
    tabs->setObjectName(u"notificationChannels"_s);
    auto *pages = new QStackedWidget(view);
    if (preview.channel("email").is_object()) {
        auto *email = new QWidget(pages);
        auto *emailLayout = new QVBoxLayout(email);
        emailLayout->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
        emailLayout->addWidget(previewPlainText(
            preview.channelText("email", "subject"), ui::theme().text.titleMedium, email));
        auto *html = new HtmlPreviewWidget(l10n, preview.channelText("email", "html"), email);
        html->setObjectName(u"emailHtmlPreview"_s);
        html->setMinimumHeight(240);
        emailLayout->addWidget(html, 1);
        pages->addWidget(email);
        tabs->addTab(texts::emailLabel(l10n));
    }
    if (preview.channel("in_app").is_object()) {
        pages->addWidget(titledChannel(preview.channelText("in_app", "title"),
            preview.channelText("in_app", "message"), pages));
        tabs->addTab(texts::inAppNotification(l10n));
    }
    if (preview.channel("push").is_object()) {
        pages->addWidget(titledChannel(
            preview.channelText("push", "title"), preview.channelText("push", "body"), pages));
        tabs->addTab(texts::pushNotifications(l10n));
    }
    if (pages->count() == 0) {
        delete view;
        return previewPlainText(
            texts::noPreviewAvailable(l10n), ui::theme().text.bodyMedium, nullptr);
    }
    tabs->setVisible(pages->count() > 1);
    connect(tabs, &ui::TabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    layout->addWidget(tabs);
    layout->addWidget(pages, 1);
    return view;
}

void NotificationPreviewDialog::editTemplate()
{
    router::Router *router = routerOf(parentWidget());
    const std::optional<QString> templateId = _replyTemplateId ? _replyTemplateId : _key.templateId;
    reject();
    if (!router)
        return;
    const QString location = templateId
        ? locationOf(routeids::workflowEmailTemplateForm) + u"?id="_s + *templateId
        : locationOf(routeids::workflowEmailTemplates);
    runForOwner(router, [router, location]() -> QCoro::Task<void> {
        const QVariant extra;
        co_await router->push(location, extra);
    });
}
