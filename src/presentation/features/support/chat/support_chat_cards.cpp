/*
 * Builds the support chat's cards and chips as plain widget trees. The functions read the current
 * theme, fill a frame from `elements::card` or a `Chip`, and return it for the caller to place in
 * a layout. Cards share `cardColumn` and `headerRow` for their inner layout, while chips lay out
 * their own row and turn a click or key press into the callback they hold. Data flows one way: the
 * inputs are read while the widget is built, and a changed input needs a new widget. Callbacks are
 * moved or copied into the widgets, so they live as long as the chip or button that fires them.
 */
#include "presentation/features/support/chat/support_chat_cards.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/support/chat/support_chat_tool_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/support/chat/support_chat_elements.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace elements = supportchatelements;

namespace supportchat {

namespace {

constexpr int kHeaderIcon = 16;
constexpr int kChipIcon = 14;

using Status = SupportChatPendingActionStatus;

// A rounded chip that answers a click anywhere on it.
class Chip : public ui::SurfaceFrame {
public:
    // Takes over the callback, which may be empty: the chip then still shows, but a click or key
    // press calls nothing.
    explicit Chip(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        // Makes the chip reachable by Tab as well as by click; without focus `keyPressEvent` would
        // not be called.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release, and only while the pointer is still inside, so a press can be called
        // off by dragging away before letting go. `rect()` and `position()` are both in the chip's
        // own coordinates.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && _onTap)
            _onTap();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Keys that are not used here, and Space or Return when there is no callback, go on to the
        // base class so that they are not swallowed.
        if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && _onTap)
            _onTap();
        else
            ui::SurfaceFrame::keyPressEvent(event);
    }

private:
    std::function<void()> _onTap;
};

// Installs the column as the card's own layout, so call it once per card: a widget holds one
// layout at a time. Widgets added to the column become children of the card and are deleted with
// it.
QVBoxLayout *cardColumn(QWidget *card)
{
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    column->setSpacing(theme.spacing.xs + theme.spacing.xxs);
    return column;
}

// The returned row has no parent yet. The caller must hand it to a layout with `addLayout`, which
// takes ownership of it and places its widgets in the card.
QHBoxLayout *headerRow(const QString &icon, const QString &text, const QColor &color)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.xs + theme.spacing.xxs);
    row->addWidget(elements::iconLabel(icon, color, kHeaderIcon));
    QLabel *title = elements::label(text, theme.text.labelSmall.withWeight(700), color);
    title->setObjectName(u"supportChatCardTitle"_s);
    // The stretch of 1 gives the title all the width that the icon leaves.
    row->addWidget(title, 1);
    return row;
}

// Icon, colour and title of a card whose action no longer waits.
struct Resolved {
    QString icon;
    QColor color;
    QString text;
};

// Maps an ended action's status to its look. The colours are taken from the theme at the time of
// the call.
Resolved resolvedLook(const AppLocalizations &l10n, Status status)
{
    const ui::Theme &theme = ui::theme();
    switch (status) {
    case Status::Executed:
        return { u"check_circle"_s, readableAccent(QColor(fixedcolors::kGreen500)),
            texts::supportChatActionDone(l10n) };
    case Status::Cancelled:
        return { u"block"_s, theme.colors.onSurfaceVariant,
            texts::supportChatActionCancelled(l10n) };
    case Status::Expired:
        return { u"schedule"_s, theme.colors.onSurfaceVariant,
            texts::supportChatActionExpired(l10n) };
    // Pending is listed so that the switch names it, though `pendingActionCard` asks for a look
    // only when the status is something else. It would get the same error look as Failed.
    case Status::Failed:
    case Status::Pending:
        break;
    }
    return { u"error_outline"_s, theme.colors.error, texts::supportChatActionFailed(l10n) };
}

} // namespace

// Works in two stages: an action that has ended returns early with a muted card without buttons,
// and only a pending one reaches the confirm part below.
QWidget *pendingActionCard(const AppLocalizations &l10n, const SupportChatPendingAction &action,
    const AppClock &clock, bool busy, std::function<void()> onConfirm,
    std::function<void()> onCancel)
{
    const ui::Theme &theme = ui::theme();
    // The clock is asked before the stored status, so an action still stored as Pending but past
    // its time shows as Expired and offers no buttons. From here on use `status`, not
    // `action.status`.
    const Status status = action.isExpiredNow(clock) ? Status::Expired : action.status;
    if (status != Status::Pending) {
        const Resolved look = resolvedLook(l10n, status);
        auto *card = elements::card(ui::withAlpha(theme.colors.outlineVariant, 0.5));
        card->setObjectName(u"supportChatResolvedAction"_s);
        QVBoxLayout *column = cardColumn(card);
        column->addLayout(headerRow(look.icon, look.text, look.color));
        column->addWidget(
            elements::label(action.summary, theme.text.bodySmall, theme.colors.onSurfaceVariant));
        // The error text needs both conditions: a cancelled or expired action shows none even if
        // it carries one, and a failed action without one shows just the title and summary.
        if (status == Status::Failed && action.error) {
            QLabel *error
                = elements::label(*action.error, theme.text.bodySmall, theme.colors.error);
            error->setObjectName(u"supportChatActionError"_s);
            column->addWidget(error);
        }
        return card;
    }

    auto *card = elements::card(ui::withAlpha(theme.colors.primary, 0.35));
    card->setObjectName(u"supportChatPendingAction"_s);
    QVBoxLayout *column = cardColumn(card);
    column->addLayout(
        headerRow(u"shield"_s, texts::supportChatActionConfirmTitle(l10n), theme.colors.primary));
    column->addWidget(elements::label(
        action.summary, theme.text.bodyMedium.withWeight(600), theme.colors.onSurface));
    // Each detail gets its own line, so label "Amount" with value "20" reads "Amount: 20". No
    // details means no lines.
    for (const SupportChatActionDetail &detail : action.details) {
        QLabel *line = elements::label(detail.label + u": "_s + detail.value, theme.text.bodySmall,
            theme.colors.onSurfaceVariant);
        line->setObjectName(u"supportChatActionDetail"_s);
        column->addWidget(line);
    }
    // Returning here leaves the buttons unbuilt, so a busy card cannot confirm or cancel a second
    // time. The caller has to build the card again with `busy` false to bring them back.
    if (busy) {
        auto *spinner = new ui::CircularProgress;
        spinner->setObjectName(u"supportChatActionBusy"_s);
        spinner->setDiameter(theme.spacing.lg + theme.spacing.xxs);
        spinner->setStrokeWidth(theme.spacing.xxs);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        return card;
    }
    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons, theme.spacing.sm);
    flow->setContentsMargins(0, theme.spacing.xs, 0, 0);
    auto *confirm = new ui::Button(texts::confirm(l10n));
    confirm->setObjectName(u"supportChatActionConfirm"_s);
    // The button is also the connection's context, so the callback is released together with the
    // button. `onConfirm` is moved from and must not be used after this line; the same holds for
    // `onCancel` below.
    QObject::connect(confirm, &QAbstractButton::clicked, confirm, std::move(onConfirm));
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Outlined);
    cancel->setObjectName(u"supportChatActionCancel"_s);
    QObject::connect(cancel, &QAbstractButton::clicked, cancel, std::move(onCancel));
    flow->addWidget(confirm);
    flow->addWidget(cancel);
    column->addWidget(buttons);
    return card;
}

// Shows the done look directly, without `resolvedLook`, since no status has to be told apart here.
QWidget *executedActionCard(const AppLocalizations &l10n, const SupportChatExecutedAction &action,
    std::function<void()> onOpen)
{
    const ui::Theme &theme = ui::theme();
    auto *card = elements::card(ui::withAlpha(QColor(fixedcolors::kGreen500), 0.4));
    card->setObjectName(u"supportChatExecutedAction"_s);
    QVBoxLayout *column = cardColumn(card);
    column->addLayout(headerRow(u"check_circle"_s, texts::supportChatActionDone(l10n),
        readableAccent(QColor(fixedcolors::kGreen800))));
    column->addWidget(
        elements::label(action.summary, theme.text.bodySmall, theme.colors.onSurface));
    // Without a callback there is nowhere to go, so the chip is left out rather than shown dead.
    // The empty sublabel keeps it to one line, and the left alignment keeps it from stretching
    // across the card.
    if (onOpen)
        column->addWidget(actionChip(u"open_in_new"_s, texts::supportChatTakeMeThere(l10n), {},
                              std::move(onOpen)),
            0, Qt::AlignLeft);
    return card;
}

// The chip is created without a parent, so the caller must place it in a layout or delete it.
QWidget *ticketCreatedChip(const AppLocalizations &l10n, const std::optional<QString> &ticketNumber,
    std::function<void()> onTap)
{
    const ui::Theme &theme = ui::theme();
    const QColor green = fixedcolors::kGreen500;
    auto *chip = new Chip(std::move(onTap));
    chip->setObjectName(u"supportChatTicketCreated"_s);
    chip->setColors(ui::withAlpha(green, 0.12), ui::withAlpha(green, 0.4));
    chip->setRadius(theme.spacing.md);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(theme.spacing.md, theme.spacing.xs + theme.spacing.xxs,
        theme.spacing.md, theme.spacing.xs + theme.spacing.xxs);
    row->setSpacing(theme.spacing.xs + theme.spacing.xxs);
    row->addWidget(elements::iconLabel(u"confirmation_number"_s, readableAccent(green), kChipIcon));
    QString text = texts::supportChatTicketCreated(l10n);
    // With number "1042" the text ends in " #1042"; without a number the bare sentence stands and
    // no stray "#" appears.
    if (ticketNumber)
        text += u" #"_s + *ticketNumber;
    QLabel *shown = elements::label(text, theme.text.labelSmall.withWeight(600),
        readableAccent(QColor(fixedcolors::kGreen800)));
    shown->setObjectName(u"supportChatTicketCreatedText"_s);
    // Keeps the sentence and its number together on one line.
    shown->setWordWrap(false);
    row->addWidget(shown);
    return chip;
}

// Also used by `executedActionCard`, so a change of look here shows there too. The chip has no
// parent until the caller places it.
QWidget *actionChip(
    const QString &icon, const QString &label, const QString &sublabel, std::function<void()> onTap)
{
    const ui::Theme &theme = ui::theme();
    auto *chip = new Chip(std::move(onTap));
    chip->setObjectName(u"supportChatActionChip"_s);
    chip->setColors(
        ui::withAlpha(theme.colors.primary, 0.1), ui::withAlpha(theme.colors.primary, 0.35));
    chip->setRadius(theme.spacing.md);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(theme.spacing.md, theme.spacing.xs + theme.spacing.xxs,
        theme.spacing.md, theme.spacing.xs + theme.spacing.xxs);
    row->setSpacing(theme.spacing.xs + theme.spacing.xxs);
    // Top alignment keeps the icon beside the label when a sublabel adds a second line.
    row->addWidget(elements::iconLabel(icon, theme.colors.primary, kChipIcon), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    QLabel *shown
        = elements::label(label, theme.text.labelSmall.withWeight(600), theme.colors.primary);
    shown->setObjectName(u"supportChatActionChipLabel"_s);
    texts->addWidget(shown);
    // An empty label would still take up a line's height, so none is made.
    if (!sublabel.isEmpty()) {
        QLabel *second
            = elements::label(sublabel, theme.text.labelSmall, theme.colors.onSurfaceVariant);
        second->setObjectName(u"supportChatActionChipSublabel"_s);
        texts->addWidget(second);
    }
    row->addLayout(texts, 1);
    return chip;
}

// `onOpenUrl` must hold a function when the card has buttons: it is called without a test, and
// calling an empty `std::function` throws.
QWidget *uiCard(const SupportChatUiCard &card, std::function<void(const QString &url)> onOpenUrl)
{
    const ui::Theme &theme = ui::theme();
    auto *frame = elements::card(ui::withAlpha(theme.colors.outlineVariant, 0.5));
    frame->setObjectName(u"supportChatUiCard"_s);
    QVBoxLayout *column = cardColumn(frame);
    column->addWidget(
        elements::label(card.title, theme.text.titleSmall.withWeight(600), theme.colors.onSurface));
    // Absent and empty bodies are treated alike, so neither leaves a blank line under the title.
    if (card.body && !card.body->isEmpty())
        column->addWidget(
            elements::label(*card.body, theme.text.bodySmall, theme.colors.onSurface));
    // The container is made only when needed, as an empty one would still add the column's
    // spacing.
    if (!card.buttons.isEmpty()) {
        auto *buttons = new QWidget;
        auto *flow = new ui::FlowLayout(buttons, theme.spacing.sm);
        flow->setContentsMargins(0, theme.spacing.xs, 0, 0);
        for (const SupportChatUiCardButton &button : card.buttons) {
            auto *shown = new ui::Button(button.label, ui::Button::Variant::Outlined);
            shown->setObjectName(u"supportChatUiCardButton"_s);
            // Each button keeps its own copy of the callback and of its url. `card` is only a
            // reference and may be gone by the time of the click, so it must not be captured.
            QObject::connect(shown, &QAbstractButton::clicked, shown,
                [onOpenUrl, url = button.url] { onOpenUrl(url); });
            flow->addWidget(shown);
        }
        column->addWidget(buttons);
    }
    return frame;
}

} // namespace supportchat
