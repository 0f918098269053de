/*
 * Builds the bar once, in the constructor, from an Options value; no method changes it later, so
 * another title or set of buttons takes a new header. Optional parts are created only when their
 * flag or text is set, while the minimise button is there in every case. Clicks are passed
 * straight on as the header's own signals, and what follows is up to whoever connects to them.
 * paintEvent supplies the primary background that the onPrimary labels and icons need to be
 * readable.
 */
#include "presentation/common/support/live_chat_header.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

ui::IconButton *liveChatHeaderWhiteButton(
    const QString &icon, const QString &name, const QString &tooltip)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setContentColor(ui::theme().colors.onPrimary);
    return button;
}

QLabel *liveChatHeaderWhiteLabel(const QString &text, int pixelSize, bool bold, double opacity)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    setTextColor(label, ui::withAlpha(ui::theme().colors.onPrimary, opacity));
    // With Ignored the layout may give the label less width than its text asks for, so a long
    // title does not force the bar wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The text is cut to 220 pixels as measured in the label's font, so the font has to be set
    // before this; the tooltip keeps the full text.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, 220));
    label->setToolTip(text);
    return label;
}

} // namespace

LiveChatHeader::LiveChatHeader(const Options &options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("liveChatHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.sm);
    if (options.back) {
        auto *back = liveChatHeaderWhiteButton(
            QStringLiteral("arrow_back"), QStringLiteral("liveChatBack"), {});
        connect(back, &QAbstractButton::clicked, this, &LiveChatHeader::backRequested);
        row->addWidget(back);
    } else {
        row->addSpacing(ui::theme().spacing.sm);
        auto *icon = new QLabel;
        icon->setPixmap(ui::icon(QStringLiteral("support_agent"), ui::theme().colors.onPrimary, 20)
                            .pixmap(20, 20));
        row->addWidget(icon);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *title = liveChatHeaderWhiteLabel(options.title, 14, true, 1.0);
    title->setObjectName(QStringLiteral("liveChatTitle"));
    texts->addWidget(title);
    if (!options.subtitle.isEmpty())
        texts->addWidget(liveChatHeaderWhiteLabel(options.subtitle, 11, false, 0.85));
    // Stretch 1 hands all spare width to the texts, which keeps the buttons after them at the far
    // edge.
    row->addLayout(texts, 1);
    if (options.info) {
        auto *info = liveChatHeaderWhiteButton(
            QStringLiteral("info_outline"), QStringLiteral("liveChatInfo"), options.infoTooltip);
        connect(info, &QAbstractButton::clicked, this, &LiveChatHeader::infoRequested);
        row->addWidget(info);
    }
    if (options.actions) {
        auto *actions = liveChatHeaderWhiteButton(
            QStringLiteral("more_vert"), QStringLiteral("liveChatActions"), options.actionsTooltip);
        connect(actions, &QAbstractButton::clicked, this, &LiveChatHeader::actionsRequested);
        row->addWidget(actions);
    }
    auto *minimize = liveChatHeaderWhiteButton(
        QStringLiteral("remove"), QStringLiteral("liveChatMinimize"), options.minimizeTooltip);
    connect(minimize, &QAbstractButton::clicked, this, &LiveChatHeader::minimizeRequested);
    row->addWidget(minimize);
}

void LiveChatHeader::paintEvent(QPaintEvent *)
{
    // The colour is looked up at each paint, whereas the labels and buttons are given theirs once,
    // at construction.
    QPainter(this).fillRect(rect(), ui::theme().colors.primary);
}
