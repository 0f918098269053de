/*
 * Builds the headers, bars, banner and centred views of the support chat from texts, state and
 * callbacks. Each builder returns a new widget without a parent, which the caller must place in a
 * layout or give an owner. The two headers share one frame layout, and the start, empty and error
 * views share one centred column. Nothing here updates a built widget, so a changed session or AI
 * state needs a new one. User actions leave only through the callbacks, which are moved into the
 * connections of their buttons.
 */
#include "presentation/features/support/chat/support_chat_bars.h"

#include "core/theme/fixed_colors.h"
#include "data/models/messaging/support_chat.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/support/chat/support_chat_elements.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace elements = supportchatelements;

namespace supportchat {

namespace {

constexpr int kAvatarRadius = 18;
constexpr int kBigIcon = 48;
constexpr int kStatusDot = 8;

// The frame both headers share: a tinted strip with a line under it.
class HeaderFrame : public QWidget {
public:
    explicit HeaderFrame(QWidget *parent = nullptr)
        : QWidget(parent)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Reads the theme at each paint, so a repaint after a theme change picks up the new
        // colours.
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.fillRect(rect(), ui::withAlpha(theme.colors.surfaceContainerHighest, 0.4));
        // The line is painted over the last row of pixels, after the fill, and takes no extra
        // height.
        painter.fillRect(
            QRect(0, height() - 1, width(), 1), ui::withAlpha(theme.colors.outlineVariant, 0.4));
    }
};

// A small filled circle in the colour given at construction. Unlike the header frame it keeps that
// colour, even if the theme changes.
class Dot : public QWidget {
public:
    explicit Dot(const QColor &color)
        : _color(color)
    {
        setFixedSize(kStatusDot, kStatusDot);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawEllipse(rect());
    }

private:
    QColor _color;
};

// Lays out avatar, two lines of text and an optional action, and takes ownership of the widgets
// passed in through the layout. The title and subtitle must not be null; the action may be.
QWidget *header(const QString &icon, const QString &objectName, QWidget *title, QWidget *subtitle,
    QWidget *action)
{
    const ui::Theme &theme = ui::theme();
    auto *frame = new HeaderFrame;
    frame->setObjectName(objectName);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    row->setSpacing(theme.spacing.md);
    row->addWidget(elements::avatar(icon, kAvatarRadius));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    // The stretch gives the texts all the spare width and so pushes the action to the right edge.
    row->addLayout(texts, 1);
    if (action)
        row->addWidget(action);
    return frame;
}

// Stacks the children in the middle of the view, in the order given, and takes ownership of them.
QWidget *centred(const QList<QWidget *> &children, const QString &objectName)
{
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(objectName);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(
        theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl);
    column->setSpacing(theme.spacing.md);
    // This stretch and the equal one at the end share the spare height, which centres the children
    // vertically.
    column->addStretch(1);
    // Texts take the whole width, so that they wrap; the rest sits in the middle.
    for (QWidget *child : children) {
        auto *text = qobject_cast<QLabel *>(child);
        // An icon may also be a QLabel, so the type alone doesn't tell. Only a label without a
        // pixmap counts as text; labels with one, and buttons, keep their own width.
        if (text && text->pixmap().isNull()) {
            text->setAlignment(Qt::AlignCenter);
            column->addWidget(child);
        } else {
            column->addWidget(child, 0, Qt::AlignHCenter);
        }
    }
    column->addStretch(1);
    return view;
}

} // namespace

// Shows the title with a pill that tells whether the AI answers, and a button to start anew. An
// empty callback leaves the button out.
QWidget *chatHeader(const AppLocalizations &l10n, bool aiEnabled, std::function<void()> onStartNew)
{
    const ui::Theme &theme = ui::theme();
    auto *titleRow = new QWidget;
    auto *row = new QHBoxLayout(titleRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    row->addWidget(elements::label(
        texts::support(l10n), theme.text.titleSmall.withWeight(600), theme.colors.onSurface));
    // The text colour is passed through an adjustment for readability, while the fill is the plain
    // colour made mostly transparent.
    const QColor pillText = readableAccent(
        aiEnabled ? QColor(fixedcolors::kGreen800) : QColor(fixedcolors::kGrey500));
    const QColor pillFill = aiEnabled ? ui::withAlpha(QColor(fixedcolors::kGreen500), 0.15)
                                      : ui::withAlpha(QColor(fixedcolors::kGrey500), 0.2);
    auto *pill = new ui::SurfaceFrame;
    pill->setObjectName(u"supportChatAiPill"_s);
    pill->setColors(pillFill, Qt::transparent);
    pill->setRadius(theme.spacing.sm);
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(
        theme.spacing.sm, theme.spacing.xxs, theme.spacing.sm, theme.spacing.xxs);
    QLabel *pillLabel = elements::label(
        aiEnabled ? u"AI"_s : u"OFF"_s, theme.text.labelSmall.withWeight(700), pillText);
    pillLabel->setObjectName(u"supportChatAiPillText"_s);
    pillRow->addWidget(pillLabel);
    row->addWidget(pill);
    row->addStretch(1);

    ui::IconButton *startNew = nullptr;
    // The pointer stays null without a callback, and the shared header then adds no action.
    if (onStartNew) {
        startNew = new ui::IconButton(u"refresh"_s);
        startNew->setObjectName(u"supportChatStartNew"_s);
        startNew->setToolTip(texts::supportChatStartNew(l10n));
        // The button has only an icon, so the same text also serves as its name for screen
        // readers.
        startNew->setAccessibleName(texts::supportChatStartNew(l10n));
        // The button is also the context of the connection, so the callback is released together
        // with it.
        QObject::connect(startNew, &QAbstractButton::clicked, startNew, std::move(onStartNew));
    }
    return header(u"auto_awesome"_s, u"supportChatHeader"_s, titleRow,
        elements::label(texts::supportChatHeaderSubtitle(l10n), theme.text.bodySmall,
            theme.colors.onSurfaceVariant),
        startNew);
}

// Shows the state of the live chat as a coloured dot and a line of text, with a button to end the
// chat when a callback is given.
QWidget *liveChatHeader(const AppLocalizations &l10n,
    const std::optional<SupportChatSession> &session, std::function<void()> onEnd)
{
    const ui::Theme &theme = ui::theme();
    // Waiting is the starting point: it covers both no session at all and a session that is open
    // but has no agent yet.
    QString status = texts::liveChatStatusWaiting(l10n);
    QColor dot = fixedcolors::kOrange500;
    // Archived is tested before the agent. A closed session that still carries an agent's name
    // thus reads as closed, not as a chat with that agent.
    if (session && session->archivedAt) {
        status = texts::liveChatStatusClosed(l10n);
        dot = theme.colors.onSurface;
        // Fades the normal text colour, so a closed chat looks switched off beside the orange and
        // green of the open states.
        dot.setAlphaF(0.38);
    } else if (session && session->agentName) {
        status = texts::liveChatStatusWithAgent(l10n, *session->agentName);
        dot = fixedcolors::kGreen500;
    }
    auto *statusLine = new QWidget;
    auto *row = new QHBoxLayout(statusLine);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.xs + theme.spacing.xxs);
    row->addWidget(new Dot(dot));
    QLabel *statusText
        = elements::label(status, theme.text.bodySmall, theme.colors.onSurfaceVariant);
    statusText->setObjectName(u"liveChatStatus"_s);
    // The stretch leaves the dot at its fixed size and gives the rest of the line to the status.
    row->addWidget(statusText, 1);

    ui::Button *end = nullptr;
    // Without a callback there is no end button, so the caller decides by state whether the chat
    // can be ended.
    if (onEnd) {
        end = new ui::Button(texts::liveChatEndAction(l10n), ui::Button::Variant::Text);
        end->setObjectName(u"liveChatEnd"_s);
        QObject::connect(end, &QAbstractButton::clicked, end, std::move(onEnd));
    }
    return header(u"support_agent"_s, u"liveChatHeader"_s,
        elements::label(texts::liveChatTitle(l10n), theme.text.titleSmall.withWeight(600),
            theme.colors.onSurface),
        statusLine, end);
}

// The view before a live chat: icon, title, explanation and the button that starts one. The
// callback isn't tested here as it is in the headers, so it must be set.
QWidget *startLiveChat(const AppLocalizations &l10n, std::function<void()> onStart)
{
    const ui::Theme &theme = ui::theme();
    auto *start = new ui::Button(texts::talkToHuman(l10n));
    start->setObjectName(u"liveChatStart"_s);
    start->setIconName(u"chat_bubble"_s);
    QObject::connect(start, &QAbstractButton::clicked, start, std::move(onStart));
    return centred(
        { elements::iconLabel(u"support_agent"_s, readableAccent(theme.colors.primary), kBigIcon),
            elements::label(
                texts::liveChatEmptyTitle(l10n), theme.text.titleMedium, theme.colors.onSurface),
            elements::label(texts::liveChatEmptyMessage(l10n), theme.text.bodySmall,
                theme.colors.onSurfaceVariant),
            start },
        u"liveChatStartView"_s);
}

// A slim bar with one text button that leads from the AI chat to a person. The callback must be
// set.
QWidget *talkToHumanBar(const AppLocalizations &l10n, std::function<void()> onTap)
{
    const ui::Theme &theme = ui::theme();
    auto *bar = new QWidget;
    bar->setObjectName(u"supportChatTalkToHumanBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme.spacing.md, 0, theme.spacing.md, 0);
    // The stretch before the button pushes it to the right end of the bar.
    row->addStretch(1);
    auto *button = new ui::Button(texts::talkToHuman(l10n), ui::Button::Variant::Text);
    button->setObjectName(u"supportChatTalkToHuman"_s);
    button->setIconName(u"support_agent"_s);
    button->setCompact(true);
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(onTap));
    row->addWidget(button);
    return bar;
}

// Offers a new live chat through one button. The object name is on the button; the returned bar
// has none.
QWidget *restartLiveChatBar(const AppLocalizations &l10n, std::function<void()> onRestart)
{
    const ui::Theme &theme = ui::theme();
    auto *button = new ui::Button(texts::liveChatStartNew(l10n), ui::Button::Variant::Tonal);
    button->setObjectName(u"liveChatRestart"_s);
    button->setIconName(u"refresh"_s);
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(onRestart));
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.md);
    // As the only item in the row, the button fills the width between the margins.
    row->addWidget(button, 1);
    return bar;
}

// Shows a tinted notice with an icon. The alert sits inside a plain strip, because its own margins
// only pad the content; the strip keeps it away from the edges of the chat. What is returned is
// the strip, while the banner's object name is on the alert within.
QWidget *banner(const QColor &tint, const QString &text, const QString &icon)
{
    const ui::Theme &theme = ui::theme();
    // Derived from the tint, so that text and icon match whatever colour the caller chooses.
    const QColor foreground = GlassAlert::foreground(tint);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    // Aligned to the top, the icon stays beside the first line when the text runs over several.
    row->addWidget(elements::iconLabel(icon, foreground, 18), 0, Qt::AlignTop);
    QLabel *shown = elements::label(text, theme.text.bodySmall, foreground);
    shown->setObjectName(u"supportChatBannerText"_s);
    row->addWidget(shown, 1);
    auto *alert = new GlassAlert(content, tint, std::nullopt,
        QMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm),
        theme.spacing.sm);
    alert->setObjectName(u"supportChatBanner"_s);
    auto *strip = new QWidget;
    auto *margin = new QHBoxLayout(strip);
    // No margin below: whatever follows the banner has to bring its own distance.
    margin->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, 0);
    margin->addWidget(alert);
    return strip;
}

// The greeting of a chat without messages. It has no button, so it needs no callback.
QWidget *emptyChat(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    return centred(
        { elements::iconLabel(u"auto_awesome"_s, readableAccent(theme.colors.primary), kBigIcon),
            elements::label(texts::supportChatGreetingTitle(l10n), theme.text.titleMedium,
                theme.colors.onSurface),
            elements::label(texts::supportChatGreeting(l10n), theme.text.bodyMedium,
                theme.colors.onSurfaceVariant) },
        u"supportChatEmpty"_s);
}

// Shows a fixed title, the error's own text and a button to try again. The callback must be set.
QWidget *loadError(
    const AppLocalizations &l10n, const QString &error, std::function<void()> onRetry)
{
    const ui::Theme &theme = ui::theme();
    QLabel *text = elements::label(error, theme.text.bodySmall, theme.colors.onSurfaceVariant);
    text->setObjectName(u"supportChatLoadErrorText"_s);
    // Lets the user select the error and copy it, for instance into a report.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Caps the error at four lines of its font, so that a long one can't push the retry button out
    // of view; what goes beyond is not visible.
    text->setMaximumHeight(4 * text->fontMetrics().lineSpacing());
    auto *retry = new ui::Button(texts::tryAgain(l10n));
    retry->setObjectName(u"supportChatRetry"_s);
    retry->setIconName(u"refresh"_s);
    QObject::connect(retry, &QAbstractButton::clicked, retry, std::move(onRetry));
    // The error text holds no pixmap, so it gets the full width and centred lines, while icon and
    // button stay at their own width.
    return centred(
        { elements::iconLabel(u"cloud_off"_s, readableAccent(theme.colors.error), kBigIcon),
            elements::label(
                texts::supportChatLoadError(l10n), theme.text.titleMedium, theme.colors.onSurface),
            text, retry },
        u"supportChatLoadError"_s);
}

} // namespace supportchat
