#include "presentation/common/email/email_content_dialog.h"

#include "core/errors/failure_log.h"
#include "data/labels/mail_labels.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/email/email_attachments.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "ui/flow_layout.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContentMaxWidth = 900;
constexpr int kAlertWidth = 420;

/// The muted colour, readable on the dialog's card.
QColor emailMutedColor()
{
    const ui::Theme &theme = ui::theme();
    return ReadableColor::readableOn(
        theme.colors.onSurfaceVariant, theme.colors.surfaceContainerHigh);
}

QLabel *emailText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

/// A card with a title, content lines and one "Close" button.
QWidget *emailAlert(EmailContentDialog *dialog, const QString &title, QList<QWidget *> lines)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surfaceContainerHigh, Qt::transparent);
    card->setRadius(28);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ui::theme().spacing.xl, ui::theme().spacing.xl,
        ui::theme().spacing.xl, ui::theme().spacing.xl);
    column->setSpacing(ui::theme().spacing.xs);
    auto *heading = emailText(title, u"emailAlertTitle"_s);
    heading->setFont(theme.font(theme.text.headlineSmall));
    column->addWidget(heading);
    column->addSpacing(ui::theme().spacing.md);
    for (QWidget *line : lines)
        column->addWidget(line);
    column->addSpacing(ui::theme().spacing.lg + ui::theme().spacing.xs);
    auto *close = new ui::Button(
        texts::close(pageTexts(dialog->parentWidget())), ui::Button::Variant::Text);
    close->setObjectName(u"emailDialogClose"_s);
    QObject::connect(close, &QAbstractButton::clicked, dialog, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
    return card;
}

} // namespace

EmailContentDialog::EmailContentDialog(EmailLog log, state::Scope &scope, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _log(std::move(log))
    , _scope(scope)
{
    setObjectName(u"emailContentDialog"_s);
    auto *holder = new QVBoxLayout(surface());
    holder->setContentsMargins(0, 0, 0, 0);
    display(Shown::loading);
    load();
}

void EmailContentDialog::load()
{
    const QPointer<EmailContentDialog> self(this);
    runForOwner(
        this,
        [self, scope = &_scope, id = _log.id]() -> QCoro::Task<void> {
            auto reading = emailLogDetailProvider(id);
            EmailLog detail = co_await readProviderFuture(*scope, reading);
            if (!self)
                co_return;
            self->_detail = std::move(detail);
            self->display(Shown::content);
        },
        [self](std::exception_ptr failure) {
            if (!self)
                return;
            // The raw text is for the debug log; the person sees the user message.
            qDebug().noquote() << u"E-mail content failed to load: %1"_s.arg(
                describeFailure(failure));
            self->_error = apiErrorUserMessage(failure, pageTexts(self->parentWidget()));
            self->display(Shown::error);
        });
}

QString EmailContentDialog::title() const
{
    return _log.subject ? *_log.subject : mailTypeLabel(_log.type, pageTexts(parentWidget()));
}

void EmailContentDialog::display(Shown shown)
{
    if (shown == Shown::content && (!_detail || !_detail->bodyHtml || _detail->bodyHtml->isEmpty()))
        shown = Shown::unavailable;
    _shown = shown;
    if (_current) {
        _current->setParent(nullptr);
        _current->deleteLater();
    }
    switch (shown) {
    case Shown::loading:
        _current = new AppLoader(40);
        break;
    case Shown::error:
        _current = buildError();
        break;
    case Shown::content:
        _current = buildContent();
        break;
    case Shown::unavailable:
        _current = buildUnavailable();
        break;
    }
    _current->setObjectName(
        _current->objectName().isEmpty() ? u"emailDialogBody"_s : _current->objectName());
    surface()->layout()->addWidget(_current);
    placeSurface();
}

QWidget *EmailContentDialog::buildError()
{
    auto *message = emailText(_error, u"emailErrorMessage"_s);
    return emailAlert(this, texts::errorGeneric(pageTexts(parentWidget())), { message });
}

QWidget *EmailContentDialog::buildUnavailable()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> lines { emailText(
                                 texts::recipientLabel(l10n) + u": "_s + _log.recipientEmail, {}),
        emailText(texts::type(l10n) + u": "_s + mailTypeLabel(_log.type, l10n), {}),
        emailText(texts::status(l10n) + u": "_s + mailStatusLabel(_log.status, l10n), {}) };
    auto *missing = emailText(texts::notAvailable(l10n), u"emailNotAvailable"_s);
    QFont italic = theme.font(theme.text.bodyMedium);
    italic.setItalic(true);
    missing->setFont(italic);
    setTextColor(missing, emailMutedColor());
    auto *gap = new QWidget;
    gap->setFixedHeight(12);
    lines << gap << missing;
    return emailAlert(this, title(), lines);
}

QWidget *EmailContentDialog::buildContent()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surfaceContainerHigh, Qt::transparent);
    card->setRadius(28);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.md);

    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.md);
    header->addWidget(new IconView(u"email"_s, 24, theme.colors.primary), 0, Qt::AlignTop);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(ui::theme().spacing.xs);
    auto *subject = emailText(title(), u"emailSubject"_s);
    subject->setFont(theme.font(theme.text.titleLarge.withWeight(600)));
    subject->setMaximumHeight(subject->fontMetrics().lineSpacing() * 2 + 2);
    heading->addWidget(subject);
    auto *recipient
        = emailText(texts::to(l10n) + u": "_s + _log.recipientEmail, u"emailRecipient"_s);
    recipient->setFont(theme.font(theme.text.bodySmall));
    setTextColor(recipient, emailMutedColor());
    heading->addWidget(recipient);
    header->addLayout(heading, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"emailDialogClose"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    const QStringList names = emailAttachmentNames(_log, _detail);
    if (!names.isEmpty()) {
        auto *chips = new QWidget;
        chips->setObjectName(u"emailAttachments"_s);
        auto *flow = new ui::FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const QString &name : names) {
            auto *chip = new ui::Chip(name, ui::Chip::Kind::Action);
            chip->setIconName(u"attach_file"_s);
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    column->addWidget(new ui::Divider);
    auto *body = new HtmlPreviewWidget(l10n, _detail->bodyHtml);
    body->setObjectName(u"emailBody"_s);
    column->addWidget(body, 1);
    return card;
}

QRect EmailContentDialog::surfaceGeometry(const QSize &overlay) const
{
    switch (_shown) {
    case Shown::loading:
        return QRect(overlay.width() / 2 - 40, overlay.height() / 2 - 40, 80, 80);
    case Shown::content: {
        const int width = qMin(kContentMaxWidth, overlay.width() - 32);
        const int height = qMin(int(overlay.height() * 0.9), overlay.height() - 48);
        return QRect((overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height);
    }
    case Shown::error:
    case Shown::unavailable:
        break;
    }
    const int width = qMin(kAlertWidth, overlay.width() - 32);
    const int height = _current
        ? qMin(_current->heightForWidth(width) > 0 ? _current->heightForWidth(width)
                                                   : _current->sizeHint().height(),
            overlay.height() - 48)
        : 200;
    return QRect((overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height);
}

void showEmailContentDialog(QWidget *context, const EmailLog &log, state::Scope &scope)
{
    EmailContentDialog dialog(log, scope, context ? context->window() : nullptr);
    dialog.exec();
}
