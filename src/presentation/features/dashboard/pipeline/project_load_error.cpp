/*
 * Builds a centred message and, where asking again can help, a text button that runs the caller's
 * callback. The constructor creates both without text and localize() fills them in, once at the
 * end of construction and again after each language change.
 */
#include "presentation/features/dashboard/pipeline/project_load_error.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectLoadError::ProjectLoadError(
    std::function<void()> onRetry, std::exception_ptr failure, QWidget *parent)
    : QWidget(parent)
    , _message(new QLabel(this))
{
    setObjectName(u"projectLoadError"_s);
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    keepMutedText(_message);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.xl,
        ui::theme().spacing.lg, ui::theme().spacing.xl);
    layout->addWidget(_message);
    // Asking again cannot lift a refusal of the user's rights.
    if (!isRefusal(failure)) {
        _retry = new ui::Button(QString(), ui::Button::Variant::Text, this);
        _retry->setObjectName(u"projects-try-again"_s);
        layout->addWidget(_retry, 0, Qt::AlignHCenter);
        // The callback moves into the connection, which keeps it as long as the button and this
        // widget exist, so no field is needed for it.
        connect(
            _retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });
    }
    localize();
}

void ProjectLoadError::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    _message->setText(texts::errorLoadingProjects(l10n));
    // `_retry` is still null here after a refusal, when no button was made.
    if (_retry)
        _retry->setText(texts::tryAgain(l10n));
}

void ProjectLoadError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        localize();
    QWidget::changeEvent(event);
}
