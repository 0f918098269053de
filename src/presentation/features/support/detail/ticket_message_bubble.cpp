/*
 * Lays out and paints one message of a ticket's thread as a row of author mark, bubble and a
 * stretch that pushes both to one side. The constructor builds the whole tree once from its
 * arguments: buildBubble fills the column and calls buildAttachments for the chips, and
 * resizeEvent later caps the bubble by the row's width. Chip clicks and the menu's delete entry
 * leave through the callbacks in the arguments; the widget changes no message itself. The
 * isFromSupport flag decides the side, the colours, the sharp corner and whether the menu may
 * open.
 */
#include "presentation/features/support/detail/ticket_message_bubble.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/support/detail/ticket_message_texts.h"

#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Also the size of the blank widget that stands in for a left-out avatar, so the bubbles of one
// run stay aligned.
constexpr int kTicketAvatarDiameter = 32;

/// The bubble's rounded fill; the corner beside the avatar is the sharp one.
class BubbleFrame : public QWidget {
public:
    // Without a border colour no outline is drawn; `own` does nothing but pick the sharp corner.
    BubbleFrame(QColor fill, std::optional<QColor> border, bool own, QWidget *parent = nullptr)
        : QWidget(parent)
        , _fill(std::move(fill))
        , _border(std::move(border))
        , _own(own)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // An own bubble has its avatar on the right, so its bottom right corner starts from 4 and
        // the other three from 16; a support bubble mirrors this at the bottom left. scaledRadius
        // may change these numbers before they are drawn.
        const CornerRadii radii = scaledRadius(CornerRadii { .topLeft = { 16, 16 },
            .topRight = { 16, 16 },
            .bottomLeft = _own ? QSizeF(16, 16) : QSizeF(4, 4),
            .bottomRight = _own ? QSizeF(4, 4) : QSizeF(16, 16) });
        // Half a pixel off each side puts the middle of the one pixel outline on pixel centres, so
        // the widget's edge does not cut it.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        // The path runs clockwise from the end of the top left corner. Qt counts arc angles
        // anticlockwise from three o'clock, so the corners start at 90, 0, 270 and 180 and each
        // sweeps -90. arcTo also draws the straight line to the start of its arc, which is why no
        // lineTo appears. Each box is twice the radius wide and high, built from the radius's
        // width alone, so the corners are circular.
        path.moveTo(box.left() + radii.topLeft.width(), box.top());
        path.arcTo(QRectF(box.right() - 2 * radii.topRight.width(), box.top(),
                       2 * radii.topRight.width(), 2 * radii.topRight.width()),
            90, -90);
        path.arcTo(QRectF(box.right() - 2 * radii.bottomRight.width(),
                       box.bottom() - 2 * radii.bottomRight.width(), 2 * radii.bottomRight.width(),
                       2 * radii.bottomRight.width()),
            0, -90);
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * radii.bottomLeft.width(),
                       2 * radii.bottomLeft.width(), 2 * radii.bottomLeft.width()),
            270, -90);
        path.arcTo(
            QRectF(box.left(), box.top(), 2 * radii.topLeft.width(), 2 * radii.topLeft.width()),
            180, -90);
        path.closeSubpath();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, _fill);
        // The outline goes on after the fill so that it is not covered. The painter has no brush
        // by default, so drawPath strokes the edge and leaves the fill as it is.
        if (_border) {
            painter.setPen(QPen(*_border, 1));
            painter.drawPath(path);
        }
    }

private:
    QColor _fill;
    std::optional<QColor> _border;
    bool _own;
};

/// The author's round mark: initials for the user, a headset for support.
class AuthorMark : public QWidget {
public:
    // The initials are kept for support too, though painting then shows the icon in their place.
    AuthorMark(QString initials, bool support, QWidget *parent = nullptr)
        : QWidget(parent)
        , _initials(std::move(initials))
        , _support(support)
    {
        setFixedSize(kTicketAvatarDiameter, kTicketAvatarDiameter);
    }
    [[nodiscard]] const QString &initials() const { return _initials; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colours are looked up at each paint, unlike the bubble's fill and border, which are
        // fixed when the frame is built.
        const ui::ColorScheme &colors = ui::theme().colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_support ? colors.tertiary : colors.primary);
        painter.drawEllipse(rect());
        if (_support) {
            // Seven pixels off each side of the 32 pixel square leave an 18 pixel box for the
            // icon.
            const QRectF box = QRectF(rect()).adjusted(7, 7, -7, -7);
            ui::paintIcon(painter, box, u"support_agent"_s, colors.onTertiary);
            return;
        }
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(colors.onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, _initials);
    }

private:
    QString _initials;
    bool _support;
};

} // namespace

TicketMessageBubble::TicketMessageBubble(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    setObjectName(u"ticketMessage_"_s + _args.message.id);
    const bool own = !_args.isFromSupport;
    // Points into `_args`, since `args` has already been moved from. It is null for a message
    // without a user, and authorName then picks a general word by side.
    const QString *name = _args.message.user ? &_args.message.user->name : nullptr;
    const QString author
        = ticketmessagetexts::authorName(pageTexts(this), name, _args.isFromSupport);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    QWidget *mark = nullptr;
    if (_args.showAvatar) {
        auto *author_mark
            = new AuthorMark(ticketmessagetexts::initials(author), _args.isFromSupport, this);
        author_mark->setObjectName(u"ticketMessageAvatar"_s);
        author_mark->setToolTip(author);
        mark = author_mark;
    } else {
        mark = new QWidget(this);
        mark->setFixedSize(kTicketAvatarDiameter, kTicketAvatarDiameter);
    }
    // buildBubble reads `_args` and nothing else the constructor sets, and its result must be
    // stored before the first resizeEvent, which uses `_bubble` unchecked.
    _bubble = buildBubble();
    if (own) {
        row->addStretch(1);
        row->addWidget(_bubble, 0, Qt::AlignBottom);
        row->addWidget(mark, 0, Qt::AlignBottom);
    } else {
        // Bottom alignment keeps the avatar beside the bubble's sharp corner however tall the
        // message grows.
        row->addWidget(mark, 0, Qt::AlignBottom);
        row->addWidget(_bubble, 0, Qt::AlignBottom);
        row->addStretch(1);
    }
}

// Whole-number arithmetic that drops the fraction: a row of 600 allows 432, one of 333 allows 239
// (239.76).
int TicketMessageBubble::maxBubbleWidth(int width)
{
    return width * 72 / 100;
}

QWidget *TicketMessageBubble::buildBubble()
{
    const ui::Theme &theme = ui::theme();
    const ui::ColorScheme &colors = theme.colors;
    const bool own = !_args.isFromSupport;
    const QColor text = own ? colors.onPrimary : colors.onSurface;
    const QColor secondary = own ? ui::withAlpha(colors.onPrimary, 0.85) : colors.onSurfaceVariant;
    const std::optional<QColor> border
        = own ? std::nullopt : std::optional<QColor>(AppGlass::border(colors.brightness));
    auto *bubble = new BubbleFrame(own ? colors.primary : colors.surface, border, own, this);
    bubble->setObjectName(u"ticketMessageBubble"_s);
    auto *column = new QVBoxLayout(bubble);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    column->setSpacing(theme.spacing.xs);

    // The name stands only in the first bubble of a support run; on the user's own side it appears
    // just as the avatar's tooltip.
    if (_args.isFromSupport && _args.showAvatar) {
        const QString *name = _args.message.user ? &_args.message.user->name : nullptr;
        auto *author
            = new QLabel(ticketmessagetexts::authorName(pageTexts(this), name, true), bubble);
        author->setObjectName(u"ticketMessageAuthor"_s);
        // Left to itself a QLabel guesses the format, so a name holding tags could be shown as
        // markup.
        author->setTextFormat(Qt::PlainText);
        QFont font = theme.font(theme.text.labelSmall);
        font.setWeight(QFont::Bold);
        author->setFont(font);
        setTextColor(author, readableAccent(colors.tertiary));
        column->addWidget(author);
    }

    auto *body = new QLabel(bubble);
    body->setObjectName(u"ticketMessageText"_s);
    body->setWordWrap(true);
    body->setFont(theme.font(theme.text.bodyMedium));
    body->setTextInteractionFlags(Qt::NoTextInteraction);
    body->setOpenExternalLinks(false);
    // Both branches set the format, so the label's own guess never decides. "a < b" stays plain
    // text, while "<b>hi</b>" passes through the sanitiser before it is shown as rich text.
    if (ticketmessagetexts::isHtml(_args.message.message)) {
        body->setTextFormat(Qt::RichText);
        body->setText(sanitizeHtml(_args.message.message));
    } else {
        body->setTextFormat(Qt::PlainText);
        body->setText(_args.message.message);
    }
    setTextColor(body, text);
    column->addWidget(body);

    // Chips in an own bubble take the full text colour, those in a support bubble the quieter one.
    if (!_args.message.attachments.isEmpty())
        column->addWidget(buildAttachments(own ? text : secondary));

    // A message without a creation time gets no time label. The stamp is worked out once, against
    // the `now` handed in, and is not renewed as time passes.
    if (_args.message.createdAt) {
        auto *time = new QLabel(
            ticketmessagetexts::stamp(pageTexts(this), _args.message.createdAt->toQDateTime(),
                _args.now, QTimeZone::systemTimeZone()),
            bubble);
        time->setObjectName(u"ticketMessageTime"_s);
        QFont font = theme.font(theme.text.labelSmall);
        font.setPixelSize(10);
        time->setFont(font);
        setTextColor(time, secondary);
        column->addWidget(time, 0, own ? Qt::AlignRight : Qt::AlignLeft);
    }
    return bubble;
}

// `secondary` colours the icon and the text of each chip, and is the main text colour when the
// message is the user's own.
QWidget *TicketMessageBubble::buildAttachments(const QColor &secondary)
{
    const ui::Theme &theme = ui::theme();
    const bool own = !_args.isFromSupport;
    // Runs inside buildBubble, before `_bubble` is assigned, so the strip has no parent yet and
    // gets one when the column takes it in.
    auto *strip = new QWidget(_bubble);
    auto *flow = new ui::FlowLayout(strip, theme.spacing.xs);
    flow->setContentsMargins(0, 0, 0, 0);
    const QColor fill
        = own ? ui::withAlpha(theme.colors.onPrimary, 0.15) : theme.colors.surfaceContainerHigh;
    for (const TicketAttachment &attachment : _args.message.attachments) {
        auto *chip = new QToolButton(strip);
        chip->setObjectName(u"ticketMessageAttachment_"_s + attachment.id);
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setIcon(ui::icon(attachment.isImage ? u"image"_s : u"attach_file"_s, secondary, 14));
        // The chip shows the shortened name, followed by two blanks and the size if there is one;
        // the tooltip keeps the full name.
        QString label = ticketmessagetexts::shortFileName(attachment.filename);
        if (attachment.size)
            label += u"  "_s + *attachment.size;
        chip->setText(label);
        chip->setToolTip(attachment.filename);
        QFont font = theme.font(theme.text.labelSmall);
        font.setUnderline(true);
        chip->setFont(font);
        chip->setAutoRaise(true);
        // HexArgb writes the alpha as well, so a translucent fill survives in the style sheet:
        // white with alpha 38 becomes "#26ffffff". The first arg call fills %1 and %2 together,
        // the next two fill %3 and %4.
        chip->setStyleSheet(u"QToolButton { background: %1; color: %2; border: none;"
                            " border-radius: %3px; padding: %4px; }"_s
                                .arg(fill.name(QColor::HexArgb), secondary.name(QColor::HexArgb))
                                .arg(int(scaledRadius(CornerRadii::circular(8)).topLeft.width()))
                                .arg(theme.spacing.xs));
        // The attachment is captured by value, because the click comes long after the loop and its
        // reference are gone.
        connect(chip, &QToolButton::clicked, this, [this, attachment] {
            if (_args.onAttachmentTap)
                _args.onAttachmentTap(attachment);
        });
        flow->addWidget(chip);
    }
    return strip;
}

// The cap depends on the row's width, so it is set anew at each resize; a bubble with less to show
// may stay narrower.
void TicketMessageBubble::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _bubble->setMaximumWidth(maxBubbleWidth(width()));
}

// The menu needs both an own message and a delete action; with either missing nothing opens.
void TicketMessageBubble::contextMenuEvent(QContextMenuEvent *event)
{
    if (_args.isFromSupport || !_args.onDelete)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"ticketMessageMenu"_s);
    menu.addDestructiveItem(u"delete"_s, texts::deleteMessage(l10n), u"delete"_s);
    // The menu has a single entry, so any choice means delete and the entry's id need not be
    // compared. Closing it without a choice leaves the message alone.
    if (menu.choose(event->globalPos()))
        _args.onDelete();
}
