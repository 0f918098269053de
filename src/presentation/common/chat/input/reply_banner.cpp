/*
 * Builds the strip that quotes a message being answered and reports a click on its close button
 * through a callback. The replypreview functions choose the sender's name and the preview text,
 * and the constructor reads them once into labels, so another message needs another banner. The
 * background and the accent bar are painted behind the child widgets.
 */
#include "presentation/common/chat/input/reply_banner.h"

#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReplyAccentWidth = 3;

} // namespace

namespace replypreview {

QString senderName(const Message &message)
{
    // An empty user or client name counts as missing and falls through to the next source; the
    // company's name is the last resort and is returned even when empty.
    if (message.senderUser && !message.senderUser->name.isEmpty())
        return message.senderUser->name;
    if (message.senderClient && !message.senderClient->name.isEmpty())
        return message.senderClient->name;
    if (message.sender)
        return message.sender->name;
    return {};
}

QString text(const Message &message, const AppLocalizations &l10n)
{
    switch (message.type) {
    case MessageType::Image:
        return u"📷 "_s + texts::photo(l10n);
    case MessageType::Audio:
        return u"🎵 "_s + texts::audioMessage(l10n);
    case MessageType::File:
        // A missing file name and an empty one are treated alike: both show the localized word for
        // a file.
        return u"📎 "_s
            + (message.fileName.value_or(QString()).isEmpty() ? texts::file(l10n)
                                                              : *message.fileName);
    default:
        return message.content;
    }
}

} // namespace replypreview

ReplyBanner::ReplyBanner(const Message &message, const AppLocalizations &l10n,
    std::function<void()> onCancel, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"replyBanner"_s);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.xs, theme.spacing.sm);
    row->setSpacing(theme.spacing.sm);
    row->addWidget(new IconView(u"reply"_s, 18, theme.colors.primary, this));
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *name = new QLabel(replypreview::senderName(message), this);
    name->setObjectName(u"replyBannerSender"_s);
    name->setTextFormat(Qt::PlainText);
    QFont nameFont = theme.font(theme.text.labelSmall);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    setTextColor(name, theme.colors.primary);
    column->addWidget(name);
    auto *preview = new QLabel(this);
    preview->setObjectName(u"replyBannerPreview"_s);
    // The preview can hold whatever was typed in a message, so it is shown literally and never
    // read as rich text.
    preview->setTextFormat(Qt::PlainText);
    preview->setFont(theme.font(theme.text.bodySmall));
    // One line: the first of the text, cut where the strip ends.
    const QString line = replypreview::text(message, l10n).section(u'\n', 0, 0);
    preview->setText(line);
    // The label may be cut by the strip's width; the tooltip carries the whole first line.
    preview->setToolTip(line);
    preview->setMinimumWidth(0);
    // Ignored drops the text's width from the layout's reckoning; with the usual policy a long
    // message would force the strip, and what holds it, to grow as wide as the line.
    preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(preview);
    // The stretch gives the text column all the spare width, which keeps the close button at the
    // far edge.
    row->addLayout(column, 1);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this);
    close->setObjectName(u"replyBannerClose"_s);
    close->setToolTip(texts::close(l10n));
    // The lambda owns the callback, and the connection ends with the banner; an empty callback
    // makes the click do nothing.
    connect(close, &ui::IconButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    row->addWidget(close);
}

void ReplyBanner::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), ui::withAlpha(theme.colors.surfaceContainerHighest, 0.5));
    // Painted after the half-transparent fill, which would otherwise tint the bar.
    painter.fillRect(QRect(0, 0, kReplyAccentWidth, height()), theme.colors.primary);
}
