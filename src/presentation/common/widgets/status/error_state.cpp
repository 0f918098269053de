/*
 * Turns the stored options into an icon, one main line, an optional detail line and an optional
 * retry button. New options and a locale change both discard the content and rebuild it, which
 * renews the texts this view supplies itself while the caller's title and message stay as given.
 * Compact mode is more than smaller spacing: it drops the detail line and the icon's configurable
 * size.
 */
#include "presentation/common/widgets/status/error_state.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/errors/error_messages.h"
#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the main line and the detail line. The plain text format matters because failure texts
// can contain characters that Qt would otherwise take for markup.
QLabel *errorStateLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ErrorState::ErrorState(ErrorStateOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void ErrorState::setOptions(ErrorStateOptions options)
{
    _options = std::move(options);
    rebuild();
}

// Rebuilding is needed for the general error line and the button label, which are looked up in the
// current language during the build.
void ErrorState::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        rebuild();
    QWidget::changeEvent(event);
}

void ErrorState::rebuild()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const bool compact = _options.compact;
    if (_content) {
        // The retry button of the old content may be the one calling in.
        _content->setParent(nullptr);
        // The detached content is destroyed only after control returns to the event loop, so a
        // retry callback may call setOptions() and still return through the button that was
        // clicked.
        _content->deleteLater();
    }
    _content = new QWidget(this);
    _content->setObjectName(u"errorStateContent"_s);
    layout()->addWidget(_content);

    auto *column = new QVBoxLayout(_content);
    column->setSpacing(0);
    const int outer = compact ? 16 : 32;
    column->setContentsMargins(outer, outer, outer, outer);
    column->addStretch();
    auto *icon
        = new IconView(u"error_outline"_s, compact ? 32 : _options.iconSize, theme.colors.error);
    icon->setObjectName(u"errorStateIcon"_s);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(compact ? ui::theme().spacing.sm : ui::theme().spacing.lg);

    // The first text that is not empty wins: title, then message, then the general error text.
    // With no title and the message "Timeout", "Timeout" becomes the main line.
    QString mainText = !_options.title.isEmpty() ? _options.title : _options.message;
    if (mainText.isEmpty())
        mainText = texts::errorOccurred(l10n);
    auto *main = errorStateLine(mainText, u"errorStateTitle"_s);
    if (compact) {
        main->setFont(theme.font(theme.text.bodyMedium));
        // Readable on the theme in force, also after it changes.
        keepTextColor(main, [] {
            const ui::Theme &now = ui::theme();
            return ReadableColor::readableOn(now.colors.error, now.colors.surface);
        });
    } else {
        main->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    }
    column->addWidget(main);

    // The detail needs a title above it; without one the message is already the main line and
    // would appear twice. In compact mode a message given together with a title is not shown.
    if (!compact && !_options.title.isEmpty() && !_options.message.isEmpty()) {
        column->addSpacing(ui::theme().spacing.sm);
        auto *message = errorStateLine(_options.message, u"errorStateMessage"_s);
        message->setFont(theme.font(theme.text.bodyMedium));
        keepMutedText(message);
        column->addWidget(message);
    }
    column->addSpacing(compact ? ui::theme().spacing.sm : ui::theme().spacing.xl);
    // An empty callback has to be stopped here, since addRetry() connects it without another
    // check.
    if (_options.onRetry && !isRefusal(_options.failure))
        addRetry(column);
    column->addStretch();
}

void ErrorState::addRetry(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *retry = new ui::Button(texts::tryAgain(l10n),
        _options.compact ? ui::Button::Variant::Text : ui::Button::Variant::Filled);
    retry->setObjectName(u"errorStateRetry"_s);
    if (!_options.compact)
        retry->setIconName(u"refresh"_s);
    // Captured by value, so the callback outlives a replacement of the options made while it runs.
    // The view as context object ends the connection when the view is destroyed.
    connect(retry, &QAbstractButton::clicked, this, [onRetry = _options.onRetry] { onRetry(); });
    column->addWidget(retry, 0, Qt::AlignHCenter);
}
