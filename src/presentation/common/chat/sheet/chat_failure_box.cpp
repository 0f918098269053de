/*
 * Builds the centred column that stands in for a thread whose reading failed. The icon, heading
 * and retry button are fixed at construction; only the failure text changes, through `setFailure`.
 * The box neither shows nor hides itself and does not read anything again: its owner decides when
 * it is visible and what the retry does.
 */
#include "presentation/common/chat/sheet/chat_failure_box.h"

#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChatFailureIconSize = 64;
// The most lines of failure text the box makes room for.
constexpr int kChatFailureLines = 3;

} // namespace

// Plain text keeps markup in a message from being rendered. The colour comes as a function so that
// it can be asked again for another theme.
QLabel *chatStateLabel(const QString &text, QColor (*color)(), QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    keepTextColor(label, color);
    return label;
}

ChatFailureBox::ChatFailureBox(
    const AppLocalizations &l10n, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    const int margin = theme.spacing.xl;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(theme.spacing.lg);
    column->addStretch(1);
    column->addWidget(
        new IconView(u"error_outline"_s, kChatFailureIconSize, theme.colors.error, this), 0,
        Qt::AlignHCenter);
    column->addWidget(chatStateLabel(
        texts::failedToLoad(l10n), [] { return ui::theme().colors.onSurface; }, this));
    // This label starts empty and is filled by `setFailure`.
    _text = chatStateLabel(
        {}, [] { return ui::theme().colors.error; }, this);
    _text->setObjectName(u"chatFailureText"_s);
    // The font has to be set before the height limit below, which is measured from it: with a line
    // spacing of 16 pixels the limit is 3 × 16 = 48. A long failure therefore cannot push the
    // retry button out of the box.
    _text->setFont(theme.font(theme.text.bodySmall));
    _text->setMaximumHeight(_text->fontMetrics().lineSpacing() * kChatFailureLines);
    column->addWidget(_text);
    auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Filled, this);
    // `ChatSheetScaffold` finds the button by this name to show or hide it, so the two must change
    // together.
    retry->setObjectName(u"chatRetry"_s);
    retry->setIconName(u"refresh"_s);
    // The callback is moved into the connection and lives as long as it does. The test is needed
    // because calling an empty `std::function` throws.
    connect(retry, &ui::Button::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void ChatFailureBox::setFailure(const QString &text)
{
    _text->setText(text);
}
