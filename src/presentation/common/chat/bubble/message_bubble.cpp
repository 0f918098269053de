/*
 * Lays out one chat row and handles what the user does on it. A system message becomes a centred
 * line; other rows get an avatar slot, a column with the bubble, and a retry line when an own
 * message failed. The bubble surface is made before the quote, content and time line, since those
 * are created as its children. Gestures are attached last, once the row's widgets exist. Drag,
 * long press, context menu and retry end in the callbacks of the arguments or in a copy to the
 * clipboard.
 */
#include "presentation/common/chat/bubble/message_bubble.h"

#include "core/theme/argb.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/chat/bubble/audio_message_content.h"
#include "presentation/common/chat/bubble/bubble_gestures.h"
#include "presentation/common/chat/bubble/bubble_texts.h"
#include "presentation/common/files/image_preview_screen.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/network_picture.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kBubbleAvatarRadius = 16;
// Width kept free beside a message that does not begin its run, so its bubble stays clear of the
// avatar's column. The retry line uses it as its right margin too.
constexpr int kBubbleAvatarSlot = 40;
constexpr int kChatBubbleRadius = 16;
constexpr int kBubbleRunCorner = 4;
constexpr qreal kBubbleWidthShare = 0.75;
// A row being sent is dimmed; at 70% the stamp of an own message falls just below readable
// contrast on the dark theme's bubble.
constexpr qreal kBubbleSendingOpacity = 0.75;
constexpr QSize kBubblePictureBox { 250, 200 };
constexpr int kBubbleQuoteBar = 3;
constexpr QRgb kBubbleReadBlue = 0xFF2196F3;
constexpr int kBubblePictureLoader = 40;
// The full-size picture is never shown smaller than it fits.
constexpr qreal kFullImageMinScale = 1;

// Plain text is set explicitly because a label otherwise guesses the format, and message text that
// looks like HTML would be rendered instead of shown as typed.
QLabel *bubbleLabel(const QString &text, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    setTextColor(label, color);
    return label;
}

// The bubble's fill with its corners: 16 px, 4 px at the top on the sender's side when it begins
// a run.
class BubbleSurface final : public QWidget {
public:
    BubbleSurface(QColor fill, std::optional<QColor> border, bool pointedLeft, bool pointedRight,
        QWidget *parent)
        : QWidget(parent)
        , _fill(std::move(fill))
        , _border(std::move(border))
        , _pointedLeft(pointedLeft)
        , _pointedRight(pointedRight)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on every side: the 1 px border is centred on the path, so it then fills
        // whole pixels and is not cut off at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal topLeft = _pointedLeft ? kBubbleRunCorner : kChatBubbleRadius;
        const qreal topRight = _pointedRight ? kBubbleRunCorner : kChatBubbleRadius;
        QPainterPath path;
        // Runs clockwise from the top left. Each corner is a quadratic curve with the box's own
        // corner as its control point; the bottom corners keep the large radius whatever the flags
        // say.
        path.moveTo(box.left() + topLeft, box.top());
        path.lineTo(box.right() - topRight, box.top());
        path.quadTo(box.topRight(), QPointF(box.right(), box.top() + topRight));
        path.lineTo(box.right(), box.bottom() - kChatBubbleRadius);
        path.quadTo(box.bottomRight(), QPointF(box.right() - kChatBubbleRadius, box.bottom()));
        path.lineTo(box.left() + kChatBubbleRadius, box.bottom());
        path.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - kChatBubbleRadius));
        path.lineTo(box.left(), box.top() + topLeft);
        path.quadTo(box.topLeft(), QPointF(box.left() + topLeft, box.top()));
        painter.fillPath(path, _fill);
        if (_border) {
            painter.setPen(QPen(*_border, 1));
            painter.drawPath(path);
        }
    }

private:
    QColor _fill;
    std::optional<QColor> _border;
    bool _pointedLeft;
    bool _pointedRight;
};

// A picture of the message in its 250 by 200 box, cropped to cover: the picked file while it is
// being sent, the one at its address (the loader while it arrives, an error box when it cannot
// be had), or an image icon; veiled while sending. A click on one with an address opens it.
class BubblePicture final : public QWidget {
public:
    // The full picture's address is preferred to the thumbnail's. The local file is read only when
    // neither gives an address, so a picture is either remote or local.
    BubblePicture(
        const Message &message, std::function<void(const QString &)> onOpen, QWidget *parent)
        : QWidget(parent)
        , _sending(message.sendStatus == MessageSendStatus::Sending)
        , _hasCaption(!message.content.isEmpty())
        , _address(message.mediaUrl.value_or(message.mediaThumbnailUrl.value_or(QString())))
        , _onOpen(std::move(onOpen))
    {
        setObjectName(u"bubblePicture"_s);
        setFixedSize(kBubblePictureBox);
        if (!_address.isEmpty()) {
            setCursor(Qt::PointingHandCursor);
            _loader = new AppLoader(kBubblePictureLoader, {}, this);
            _loader->setObjectName(u"bubblePictureLoader"_s);
            // Lets clicks on the loader reach the picture beneath it.
            _loader->setAttribute(Qt::WA_TransparentForMouseEvents);
            // There is no layout here, so the loader is centred by hand. This relies on the fixed
            // size set above, which already gives the rectangle its final 250 by 200.
            QRect centred(QPoint(), _loader->sizeHint());
            centred.moveCenter(rect().center());
            _loader->setGeometry(centred);
            _picture = new ui::NetworkPicture(&networkImageCache(), this);
            // The loader must exist before this connection, because follow uses both pointers
            // without a check. The direct call below sets the loader for the state at the start,
            // whether or not a signal has come.
            connect(_picture, &ui::NetworkPicture::changed, this, &BubblePicture::follow);
            _picture->setUrl(_address);
            follow();
        } else if (message.localMediaPath) {
            // A file that cannot be read leaves a null image, and the icon is painted in its
            // place.
            _local = QImage(*message.localMediaPath);
        }
    }

    [[nodiscard]] bool showsPicture() const { return !shown().isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), kChatBubbleRadius, kChatBubbleRadius);
        // Square at the foot over a caption. United, not added: added, the overlap would be cut
        // out of the clip by the even-odd rule.
        if (_hasCaption) {
            QPainterPath foot;
            foot.addRect(QRectF(0, height() / 2.0, width(), height() / 2.0));
            clip = clip.united(foot);
        }
        painter.setClipPath(clip);
        const QImage image = shown();
        const bool failed = _picture && _picture->state() == ui::NetworkPicture::State::Failed;
        if (!image.isNull()) {
            // Scaled until both sides are covered, then centred so that the excess falls outside
            // the box. A 500 by 500 picture becomes 250 by 250 and is drawn at y = -25; a 400 by
            // 200 one keeps its size and is drawn at x = -75.
            const QImage cover
                = image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            painter.drawImage(
                QPoint((width() - cover.width()) / 2, (height() - cover.height()) / 2), cover);
        } else {
            painter.fillRect(rect(),
                failed ? theme.colors.errorContainer : theme.colors.surfaceContainerHighest);
            // The loader stands alone in the box while the picture arrives.
            if (!_loader || !_loader->isVisible()) {
                const QString icon = failed ? u"error"_s : u"image"_s;
                painter.setPen(
                    failed ? theme.colors.onErrorContainer : theme.colors.onSurfaceVariant);
                // The icon's name is drawn as text in the icon font, which turns it into the
                // symbol.
                painter.setFont(QFont(theme.iconFontFamily, 40));
                painter.drawText(rect(), Qt::AlignCenter, icon);
            }
        }
        // Painted last, so it darkens the picture or the placeholder alike, and still within the
        // clip, so the corners stay round.
        if (_sending)
            painter.fillRect(rect(), ui::withAlpha(theme.colors.scrim, 0.3));
    }

    // Opens the picture only when the button is let go inside it. A release that ends a reply drag
    // does not get here: the row's gesture filter consumes it first.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && !_address.isEmpty() && _onOpen) {
            _onOpen(_address);
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Accepting keeps the press from going on to the parent widgets. Without an address there
        // is nothing to open, and the base class passes it on.
        if (event->button() == Qt::LeftButton && !_address.isEmpty())
            return event->accept();
        QWidget::mousePressEvent(event);
    }

private:
    // Having no state yet counts as loading. Once the picture is loaded or has failed the loader
    // hides, and the repaint is needed because paintEvent draws the placeholder icon only while
    // the loader is hidden.
    void follow()
    {
        const ui::NetworkPicture::State state = _picture->state();
        _loader->setVisible(state == ui::NetworkPicture::State::Loading
            || state == ui::NetworkPicture::State::None);
        update();
    }

    // A null result means there is nothing to draw yet, or at all, and makes paintEvent fall back
    // to the placeholder.
    [[nodiscard]] QImage shown() const
    {
        if (_picture && _picture->state() == ui::NetworkPicture::State::Loaded)
            return _picture->image();
        return _local;
    }

    bool _sending;
    bool _hasCaption;
    QString _address;
    std::function<void(const QString &)> _onOpen;
    ui::NetworkPicture *_picture = nullptr;
    AppLoader *_loader = nullptr;
    QImage _local;
};

} // namespace

MessageBubble::MessageBubble(Args args, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _l10n(l10n)
{
    setObjectName(u"messageBubble"_s);
    // The message may be absent, for a row that carries custom content. A system line gets no
    // bubble and no gestures, so the event handlers further down test for the bubble first.
    if (_args.message && _args.message->type == MessageType::System)
        buildSystemLine();
    else
        buildRow();
}

void MessageBubble::buildSystemLine()
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    QLabel *line = bubbleLabel(_args.message->content, theme.colors.onSurfaceVariant, this);
    line->setObjectName(u"messageSystemLine"_s);
    line->setFont(theme.font(theme.text.labelSmall));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    row->addWidget(line, 1);
}

// Builds the row from the outside in: outer layout, avatar slot, column, bubble, then the retry
// line and gestures. The views handed over in the arguments are given a parent here, so from then
// on they are deleted with the row.
void MessageBubble::buildRow()
{
    const ui::Theme &theme = ui::theme();
    const bool failed = _args.message && _args.message->sendStatus == MessageSendStatus::Failed;
    auto *outer = _outer = new QVBoxLayout(this);
    // The first message of a run gets extra space above it. The side margins start at zero because
    // shiftRow uses them to move the row during a drag.
    outer->setContentsMargins(
        0, _args.isFirstOfRun ? theme.spacing.xs + theme.spacing.xxs : 0, 0, theme.spacing.xxs);
    outer->setSpacing(theme.spacing.xxs);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // An avatar from the caller wins. Otherwise one is made from the sender, with "?" standing for
    // an empty name, and a row without a message gets none.
    QWidget *avatar = _args.customAvatar;
    if (!avatar && _args.message)
        avatar = new UserAvatar({ .avatarUrl = _args.senderAvatarUrl,
                                    .name = _args.senderName.isEmpty() ? u"?"_s : _args.senderName,
                                    .radius = kBubbleAvatarRadius },
            this);
    auto *slot = new QWidget(this);
    slot->setObjectName(u"messageAvatarSlot"_s);
    auto *slotLine = new QHBoxLayout(slot);
    slotLine->setContentsMargins(0, 0, 0, 0);
    slotLine->setSpacing(0);
    if (_args.isFirstOfRun && avatar) {
        avatar->setParent(slot);
        // The gap goes on the side facing the bubble: before the avatar for the user's own
        // messages, where the slot is on the right, and after it for others'.
        if (_args.isMe)
            slotLine->addSpacing(theme.spacing.sm);
        slotLine->addWidget(avatar, 0, Qt::AlignTop);
        if (!_args.isMe)
            slotLine->addSpacing(theme.spacing.sm);
    } else {
        // An avatar that will not be shown, the caller's included, is deleted; left without a
        // layout it could lie over the row. The slot then keeps its width for a message and
        // shrinks to nothing for custom content.
        if (avatar)
            avatar->deleteLater();
        if (_args.message)
            slot->setFixedWidth(kBubbleAvatarSlot);
        else
            slot->setFixedWidth(0);
    }

    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xxs);
    const Qt::Alignment side = _args.isMe ? Qt::AlignRight : Qt::AlignLeft;
    if (_args.showSenderName && !_args.senderName.isEmpty()) {
        auto *name = new QLabel(_args.senderName, this);
        name->setTextFormat(Qt::PlainText);
        // Readable on the theme in force, also after it changes.
        if (_args.senderNameColor)
            keepAccentText(name, *_args.senderNameColor);
        else
            keepMutedText(name);
        name->setObjectName(u"messageSenderName"_s);
        QFont font = theme.font(theme.text.labelSmall);
        font.setWeight(QFont::DemiBold);
        name->setFont(font);
        column->addWidget(name, 0, side);
    }
    if (_args.badge) {
        _args.badge->setParent(this);
        column->addWidget(_args.badge, 0, side);
    }
    // The first that applies wins: the caller's colour, the error colour of a failed send, then
    // the colour of the side. A failed message with a colour of its own therefore keeps that
    // colour.
    const QColor fill = _args.bubbleColor.value_or(failed ? theme.colors.errorContainer
            : _args.isMe                                  ? theme.colors.primary
                                                          : theme.colors.surfaceContainerLow);
    // The small corner points to the avatar, at the top left for others and the top right for the
    // user, and only on the message that begins a run.
    _bubble = new BubbleSurface(fill, _args.borderColor, _args.isFirstOfRun && !_args.isMe,
        _args.isFirstOfRun && _args.isMe, this);
    _bubble->setObjectName(u"messageBubbleSurface"_s);
    auto *inside = new QVBoxLayout(_bubble);
    inside->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    inside->setSpacing(theme.spacing.xs);
    if (_args.message && _args.message->repliedTo)
        inside->addWidget(buildQuote(*_args.message->repliedTo));
    // Custom content replaces the message's own content, and with it the time line. A quote above
    // it is still shown.
    if (_args.customContent) {
        _args.customContent->setParent(_bubble);
        inside->addWidget(_args.customContent);
    } else if (_args.message) {
        inside->addWidget(buildContent());
    }
    column->addWidget(_bubble, 0, side);
    for (QWidget *view : _args.footer) {
        view->setParent(this);
        column->addWidget(view, 0, side);
    }

    // The stretch takes the spare width and pushes the bubble and slot to the sender's side.
    // Dragging relies on this: a wider margin on that side moves them inwards.
    if (_args.isMe) {
        row->addStretch(1);
        row->addLayout(column);
        row->addWidget(slot, 0, Qt::AlignTop);
    } else {
        row->addWidget(slot, 0, Qt::AlignTop);
        row->addLayout(column);
        row->addStretch(1);
    }
    outer->addLayout(row);

    // Only the user's own messages can be sent again. The line ends short of the avatar slot, so
    // it sits below the bubble.
    if (_args.isMe && failed) {
        auto *retry = _retry = new QWidget(this);
        retry->setObjectName(u"messageRetryLine"_s);
        retry->setCursor(Qt::PointingHandCursor);
        auto *line = new QHBoxLayout(retry);
        line->setContentsMargins(0, 0, kBubbleAvatarSlot, 0);
        line->setSpacing(theme.spacing.xs);
        line->addStretch(1);
        line->addWidget(new IconView(u"error_outline"_s, 14, theme.colors.error, retry));
        QLabel *text
            = bubbleLabel(texts::tapToRetry(_l10n), readableAccent(theme.colors.error), retry);
        text->setFont(theme.font(theme.text.labelSmall));
        line->addWidget(text);
        // The icon and text inside let the mouse events through to this widget, where the filter
        // sees the release. The gesture filter is installed later and so runs first, which means a
        // drag that began here does not also retry.
        retry->installEventFilter(this);
        outer->addWidget(retry);
    }
    if (_args.message && _args.message->sendStatus == MessageSendStatus::Sending) {
        // The effect covers the whole row, avatar included, since it is set on this widget and not
        // on the bubble.
        auto *veil = new QGraphicsOpacityEffect(this);
        veil->setOpacity(kBubbleSendingOpacity);
        setGraphicsEffect(veil);
    }
    // With neither a reply nor text to copy no gesture has a use, so no filter is installed.
    if (!_args.onReply && !canCopy())
        return;
    // Has to come after every child is in place, because the gestures watch the widgets they find
    // at this moment. A null long press stops the hold timer from ever starting, so rows that
    // cannot be copied react to a drag only.
    _gestures = new BubbleGestures(this, _args.isMe,
        { .onReply = _args.onReply,
            .onLongPress = canCopy() ? std::function<void()>([this] { copyMessage(); }) : nullptr,
            .onShift = [this](int pixels) { shiftRow(pixels); } },
        _args.clock);
}

// A shift to the right widens the left margin and one to the left widens the right: 30 gives
// margins of 30 and 0, -30 gives 0 and 30. Top and bottom are read back, so the spacing of the run
// is kept.
void MessageBubble::shiftRow(int pixels)
{
    const QMargins margins = _outer->contentsMargins();
    _outer->setContentsMargins(
        std::max(0, pixels), margins.top(), std::max(0, -pixels), margins.bottom());
}

void MessageBubble::showFullImage(const QString &address)
{
    if (!address.isEmpty())
        ImagePreviewScreen::open(this, address, QString(), kFullImageMinScale);
}

// Needs both a message and the bubble surface. Audio and file messages return from their own case;
// the rest go on to the text and the time line.
QWidget *MessageBubble::buildContent()
{
    const ui::Theme &theme = ui::theme();
    const Message &message = *_args.message;
    // A failed own message has the error fill instead of the primary one, so it takes the ordinary
    // surface ink.
    const QColor ink = _args.isMe && message.sendStatus != MessageSendStatus::Failed
        ? theme.colors.onPrimary
        : theme.colors.onSurface;
    auto *content = new QWidget(_bubble);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    switch (message.type) {
    case MessageType::Audio:
        // A null player leaves the choice to the voice note, which then uses the media module's.
        column->addWidget(new AudioMessageContent(message, _args.isMe, nullptr, content));
        return content;
    case MessageType::File: {
        auto *row = new QHBoxLayout;
        row->setSpacing(theme.spacing.sm);
        row->addWidget(new IconView(u"insert_drive_file"_s, 24, ink, content));
        auto *texts = new QVBoxLayout;
        // A file without a name shows the translated word for a file, and the size line is left
        // out when the size is not known.
        QLabel *name = bubbleLabel(message.fileName.value_or(texts::file(_l10n)), ink, content);
        name->setObjectName(u"messageFileName"_s);
        QFont nameFont = theme.font(theme.text.bodyMedium);
        nameFont.setWeight(QFont::Medium);
        name->setFont(nameFont);
        texts->addWidget(name);
        if (message.fileSize) {
            QLabel *size = bubbleLabel(bubbletexts::fileSize(*message.fileSize), ink, content);
            size->setObjectName(u"messageFileSize"_s);
            size->setFont(theme.font(theme.text.labelSmall));
            texts->addWidget(size);
        }
        row->addLayout(texts, 1);
        column->addLayout(row);
        return content;
    }
    case MessageType::Image:
        // The callback may hold this pointer because the picture is a descendant of the bubble and
        // is destroyed with it.
        column->addWidget(new BubblePicture(
            message, [this](const QString &address) { showFullImage(address); }, content));
        break;
    default:
        break;
    }
    // Only a picture without a caption goes without a text label. A text message with empty
    // content still gets one.
    if (!message.content.isEmpty() || message.type != MessageType::Image) {
        QLabel *text = bubbleLabel(message.content, ink, content);
        text->setObjectName(u"messageText"_s);
        text->setWordWrap(true);
        text->setFont(theme.font(theme.text.bodyMedium));
        // Rich text is used only when the message names mentioned users, and then through
        // mentionMarkup, which escapes the content. An "@" in any other message stays as plain
        // characters.
        if (message.mentionedUserIds && !message.mentionedUserIds->isEmpty()) {
            text->setTextFormat(Qt::RichText);
            text->setText(bubbletexts::mentionMarkup(message.content));
        }
        column->addWidget(text);
    }
    column->addWidget(buildTimeLine(), 0, Qt::AlignRight);
    return content;
}

// Builds the quoted message as a tinted box with a stripe at its left edge, the sender if known,
// and a preview. The stripe and the sender's name share one colour.
QWidget *MessageBubble::buildQuote(const RepliedMessage &quoted)
{
    const ui::Theme &theme = ui::theme();
    const QColor bar = _args.isMe ? theme.colors.onPrimary : theme.colors.primary;
    auto *quote = new QFrame(_bubble);
    quote->setObjectName(u"messageQuote"_s);
    // A plain widget does not paint its palette's window colour unless this is on; the stripe
    // below needs it for the same reason.
    quote->setAutoFillBackground(true);
    QPalette palette = quote->palette();
    palette.setColor(QPalette::Window,
        _args.isMe ? ui::withAlpha(theme.colors.onPrimary, 0.15)
                   : ui::withAlpha(theme.colors.onSurface, 0.08));
    quote->setPalette(palette);
    auto *row = new QHBoxLayout(quote);
    row->setContentsMargins(0, 0, theme.spacing.sm, 0);
    row->setSpacing(theme.spacing.sm);
    auto *stripe = new QWidget(quote);
    stripe->setFixedWidth(kBubbleQuoteBar);
    stripe->setAutoFillBackground(true);
    QPalette stripePalette = stripe->palette();
    stripePalette.setColor(QPalette::Window, bar);
    stripe->setPalette(stripePalette);
    row->addWidget(stripe);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    column->setSpacing(0);
    // The user's name comes first, then the client's when the user is absent or has no name. If
    // neither gives a name, the line is left out and the preview moves up.
    const QString sender = quoted.senderUser && !quoted.senderUser->name.isEmpty()
        ? quoted.senderUser->name
        : (quoted.senderClient ? quoted.senderClient->name : QString());
    if (!sender.isEmpty()) {
        QLabel *name = bubbleLabel(sender, bar, quote);
        name->setObjectName(u"messageQuoteSender"_s);
        QFont font = theme.font(theme.text.labelSmall);
        font.setWeight(QFont::DemiBold);
        name->setFont(font);
        column->addWidget(name);
    }
    QLabel *preview = bubbleLabel(bubbletexts::quotePreview(quoted, _l10n),
        _args.isMe ? theme.colors.onPrimary : theme.colors.onSurface, quote);
    preview->setObjectName(u"messageQuotePreview"_s);
    preview->setWordWrap(true);
    // Limits the preview to two lines of its own font; longer text is cut off there. With a line
    // spacing of 17 px the limit is 34 px.
    preview->setMaximumHeight(preview->fontMetrics().lineSpacing() * 2);
    column->addWidget(preview);
    row->addLayout(column, 1);
    return quote;
}

// Builds the stamp and, for the user's own messages, the delivery icon. It reads the message
// without a check, as its caller does.
QWidget *MessageBubble::buildTimeLine()
{
    const ui::Theme &theme = ui::theme();
    const Message &message = *_args.message;
    const bool failed = message.sendStatus == MessageSendStatus::Failed;
    // Full strength: at 70% the stamp falls below readable contrast on the dark theme's bubbles.
    const QColor ink = failed ? theme.colors.onErrorContainer
        : _args.isMe          ? theme.colors.onPrimary
                              : theme.colors.onSurfaceVariant;
    auto *line = new QWidget(_bubble);
    line->setObjectName(u"messageTimeLine"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.xs);
    QString stamp;
    if (message.createdAt) {
        // A time passed in the arguments stands in for the current one, so the stamp can be worked
        // out for a fixed moment. A message without a creation time keeps an empty label.
        const QDateTime now = _args.now.isValid() ? _args.now : AppClock().now();
        stamp = DateFormatContext::fromLocale(LocaleCode::parse(_l10n.languageCode()))
                    .formatChatStamp(message.createdAt->toQDateTime(), now, _args.timeZone);
    }
    QLabel *time = bubbleLabel(stamp, ink, line);
    time->setObjectName(u"messageTime"_s);
    time->setFont(theme.font(theme.text.labelSmall));
    row->addWidget(time);
    if (_args.isMe) {
        QString icon = u"done"_s;
        QColor color = ui::withAlpha(theme.colors.onPrimary, 0.7);
        // Sending and failed are tested before read, so a message that is not yet delivered shows
        // its send state. A message that matches none of them keeps the single tick.
        if (message.sendStatus == MessageSendStatus::Sending) {
            icon = u"schedule"_s;
            color = ui::withAlpha(theme.colors.onPrimary, 0.5);
        } else if (failed) {
            icon = u"error_outline"_s;
            color = theme.colors.error;
        } else if (message.isRead) {
            icon = u"done_all"_s;
            color = argb(kBubbleReadBlue);
        }
        auto *status = new IconView(icon, 14, color, line);
        // The icon is part of the object name, which lets the state be found from outside: a read
        // message has "messageStatus_done_all".
        status->setObjectName(u"messageStatus_"_s + icon);
        // The names of the readers hang on this icon, so they appear only on the user's own
        // messages.
        if (!message.seenBy.isEmpty()) {
            QStringList names;
            for (const ConversationUser &reader : message.seenBy)
                names.append(reader.name);
            status->setToolTip(texts::messageSeenBy(_l10n, names.join(u", "_s)));
        }
        row->addWidget(status);
    }
    return line;
}

// The one test for copying, shared by the long press, the context menu and the copy itself, so
// they agree on what can be copied. Captions of pictures do not count.
bool MessageBubble::canCopy() const
{
    return _args.message && _args.message->type == MessageType::Text
        && !_args.message->content.isEmpty();
}

void MessageBubble::copyMessage()
{
    if (!canCopy())
        return;
    // Copies the content as it was sent, not the markup the label may show for mentions.
    QGuiApplication::clipboard()->setText(_args.message->content);
    ui::SnackBar::show(
        this, texts::copiedToClipboard(_l10n), ui::SnackBar::Options { .duration = 2000ms });
}

void MessageBubble::showMenu(const QPoint &globalPosition)
{
    // With no reply to offer, a menu would hold a single entry, so the text is copied at once.
    if (!_args.onReply) {
        copyMessage();
        return;
    }
    ui::PopupMenu menu(this);
    menu.setObjectName(u"messageMenu"_s);
    menu.addItem(u"reply"_s, texts::replyToMessage(_l10n), u"reply"_s);
    if (canCopy())
        menu.addItem(u"content_copy"_s, texts::copyMessage(_l10n), u"copy"_s);
    // Waits for the choice and gives nothing when the menu is closed without one, in which case
    // nothing happens.
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (!chosen)
        return;
    // Copy is the only other entry, so anything but "reply" means copy.
    if (chosen->toString() == u"reply"_s)
        _args.onReply();
    else
        copyMessage();
}

void MessageBubble::contextMenuEvent(QContextMenuEvent *event)
{
    // System lines, and rows with nothing to offer, leave the event to the base class, which lets
    // the parent widgets handle it.
    if (!_bubble || (!_args.onReply && !canCopy()))
        return QWidget::contextMenuEvent(event);
    showMenu(event->globalPos());
}

void MessageBubble::resizeEvent(QResizeEvent *event)
{
    // The bubble is at most three quarters of the row's width.
    if (_bubble)
        _bubble->setMaximumWidth(int(width() * kBubbleWidthShare));
    QWidget::resizeEvent(event);
}

bool MessageBubble::eventFilter(QObject *watched, QEvent *event)
{
    // The retry line exists only on failed own messages. Its release is consumed even when no
    // retry callback is set, so it does not travel on to the row.
    if (watched == _retry && event->type() == QEvent::MouseButtonRelease) {
        if (_args.onRetry)
            _args.onRetry();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
