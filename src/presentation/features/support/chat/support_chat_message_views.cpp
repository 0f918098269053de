/*
 * Turns one chat message into a widget: a centred line for system messages, otherwise a bubble
 * with a body and a footer of images, chips and cards. `messageBubble` picks the body by role and
 * streaming state, collects the footer widgets in display order and hands both to `MessageBubble`.
 * Assistant text goes through `MarkdownView`, which measures itself on a copy of its document and
 * measures again when a picture arrives. The animated dots share one widget, `PulsingDots`, which
 * is given a function for the opacity of each dot. Callbacks capture ids, addresses and routes by
 * value, because the widgets outlive the message reference they were made from.
 */
#include "presentation/features/support/chat/support_chat_message_views.h"

#include "core/theme/fixed_colors.h"
#include "data/models/messaging/support_chat.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/html/safe_text_browser.h"
#include "presentation/common/html/safe_text_document.h"
#include "presentation/common/support/chat/support_chat_tool_actions.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/features/support/chat/support_chat_cards.h"
#include "presentation/features/support/chat/support_chat_elements.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/network_image_loader.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
namespace elements = supportchatelements;

namespace {

constexpr int kChatAvatarRadius = 14;
constexpr int kImageWidth = 220;
constexpr int kImageHeight = 160;
constexpr int kPendingThumb = 56;
constexpr int kThumbBadgeRadius = 10;
constexpr int kChatDot = 7;

// A triangle over one cycle: 0 gives 0, 0.25 gives 0.5, 0.5 gives the peak of 1, and 0.75 is back
// at 0.5. Expects a phase from 0 up to 1, which `phaseOf` provides.
qreal wave(qreal phase)
{
    return phase < 0.5 ? 2 * phase : 2 * (1 - phase);
}

qreal phaseOf(qreal value)
{
    // `fmod` keeps the sign of its argument, so -0.2 stays -0.2 and needs the added 1 to become
    // 0.8.
    const qreal phase = std::fmod(value, 1.0);
    return phase < 0 ? phase + 1 : phase;
}

// A picture a message may show inside its text: one of its own attachments, or one on the web
// over https. Any other address (a file on this machine or a share, a data address, a relative
// path) is never opened: reading it could hang the window on a pipe or reach a share.
bool showsInMessage(const QString &address, const QStringList &attachmentUrls)
{
    // Requiring a host already turns away relative paths and data addresses. A file address on a
    // share does have a host, and is refused by the scheme test below.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // Plain http passes only when the address equals an attachment's address character for
    // character; a different spelling of the same address does not match.
    return url.scheme() == u"https"
        || (url.scheme() == u"http" && attachmentUrls.contains(address));
}

// An assistant's Markdown, as tall as its text at the width it is given. Links go to the
// chat's link rule, never straight to the system; pictures come through the application's
// picture loader, and only those `showsInMessage` lets through.
class MarkdownView : public SafeTextBrowser {
public:
    // The order matters: the pictures are chosen from the parsed Markdown, those already in memory
    // are put in, and only then is the natural width taken, so that it counts them.
    MarkdownView(const QString &markdown, const QColor &text, const QStringList &attachmentUrls,
        std::function<void(QString)> onLink)
    {
        setObjectName(u"supportChatMarkdown"_s);
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(u"QTextBrowser { border: none; padding: 0px; background: transparent; }"_s);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette colours = palette();
        colours.setColor(QPalette::Text, text);
        colours.setColor(QPalette::Link, ui::theme().colors.primary);
        setPalette(colours);
        viewport()->setAutoFillBackground(false);
        setFont(ui::theme().font(ui::theme().text.bodyMedium));
        document()->setDocumentMargin(0);
        // Raw HTML in a message is shown as the text it is.
        document()->setMarkdown(markdown,
            QTextDocument::MarkdownFeatures(
                QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
        _pictures = safeDocument()->keepImagesWhere([&attachmentUrls](const QString &address) {
            return showsInMessage(address, attachmentUrls);
        });
        loadPictures();
        // Rounded up with a pixel to spare, so that the text does not wrap at its own natural
        // width: 183.2 becomes 185.
        _naturalWidth = int(std::ceil(document()->idealWidth())) + 1;
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        connect(this, &QTextBrowser::anchorClicked, this,
            [onLink](const QUrl &target) { onLink(target.toString()); });
    }

    QSize sizeHint() const override { return { _naturalWidth, heightForWidth(_naturalWidth) }; }
    // Lets a layout make the view narrower than a text browser's usual minimum; the text then
    // wraps and grows taller.
    QSize minimumSizeHint() const override { return { 0, 0 }; }
    bool hasHeightForWidth() const override { return true; }
    // Layouts ask for the same widths again and again; the text changes only when a picture
    // arrives.
    int heightForWidth(int width) const override
    {
        if (const auto known = _heights.constFind(width); known != _heights.cend())
            return *known;
        // Measuring happens on a copy, because setting a text width on the shown document would
        // lay out what is on screen again for each width a layout merely tries. The copy is given
        // the loaded pictures so that its height includes them.
        if (!_laidOut) {
            _laidOut.reset(safeDocument()->safeClone());
            for (auto it = _loaded.cbegin(); it != _loaded.cend(); ++it)
                _laidOut->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
        }
        _laidOut->setTextWidth(width);
        const int height = int(std::ceil(_laidOut->size().height()));
        _heights.insert(width, height);
        return height;
    }

    /// The addresses of the pictures the text shows.
    [[nodiscard]] const QStringList &pictures() const { return _pictures; }

private:
    [[nodiscard]] SafeTextDocument *safeDocument() const
    {
        // The cast is unchecked, so it holds only as long as the browser's document is a
        // `SafeTextDocument`; replacing it with a plain one would break every caller.
        return static_cast<SafeTextDocument *>(document());
    }

    void loadPictures()
    {
        if (_pictures.isEmpty())
            return;
        ui::NetworkImageLoader &loader = networkImageCache();
        // Connected before the first `load`, so a picture that is ready immediately is not missed.
        // The signal also reaches this view for pictures requested elsewhere, hence the check of
        // the key.
        connect(&loader, &ui::NetworkImageLoader::loaded, this,
            [this](const QString &key, const QImage &image) {
                if (_pictures.contains(key))
                    showPicture(key, image);
            });
        for (const QString &address : _pictures) {
            // A picture already in memory is shown during construction, so the view has its final
            // size for it from the start.
            if (const std::optional<QImage> held = loader.inMemory(address))
                showPicture(address, *held);
            else
                loader.load(address, QUrl(address));
        }
    }

    void showPicture(const QString &address, const QImage &image)
    {
        // Only shrinks, keeping the proportions within 220 by 160: 880 by 320 becomes 220 by 80,
        // and 300 by 400 becomes 120 by 160. Smaller pictures keep their size.
        const QImage fitted = image.width() > kImageWidth || image.height() > kImageHeight
            ? image.scaled(kImageWidth, kImageHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
        // Held apart from the document because each new measuring copy needs the pictures again.
        _loaded.insert(address, fitted);
        document()->addResource(QTextDocument::ImageResource, QUrl(address), fitted);
        // The text is laid out again around the picture.
        document()->markContentsDirty(0, document()->characterCount());
        // Everything measured without the picture is out of date. It has to be cleared before
        // `updateGeometry`, which makes the layouts ask for the sizes again.
        _laidOut.reset();
        _heights.clear();
        _naturalWidth = int(std::ceil(document()->idealWidth())) + 1;
        updateGeometry();
    }

    QStringList _pictures;
    QHash<QString, QImage> _loaded;
    int _naturalWidth = 0;
    // Made on the first measurement and null whenever the text has changed since. Mutable, like
    // the heights by width below, because `heightForWidth` is const.
    mutable std::unique_ptr<QTextDocument> _laidOut;
    mutable QHash<int, int> _heights;
};

class ClickableImage : public TvNetworkImage {
public:
    ClickableImage(Args args, std::function<void()> onClick)
        : TvNetworkImage(std::move(args))
        , _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // An empty callback is allowed and makes the click do nothing.
        if (event->button() == Qt::LeftButton && _onClick)
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

// The box has no parent yet; whoever receives it must place it. It serves both as the error view
// of a network image and as the picture itself when there is no address.
QWidget *iconStandIn(const QString &name, int width, int height)
{
    auto *box = new QWidget;
    box->setFixedSize(width, height);
    auto *centre = new QHBoxLayout(box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(
        elements::iconLabel(name, ui::theme().colors.onSurfaceVariant, ui::theme().spacing.xl), 0,
        Qt::AlignCenter);
    return box;
}

std::optional<QString> urlOf(const nlohmann::ordered_json &attachment)
{
    // The tests run in this order because reading a missing key from a const JSON object is
    // undefined, and `get` throws on a value that is not a string.
    if (!attachment.is_object() || !attachment.contains("url") || !attachment["url"].is_string())
        return std::nullopt;
    return QString::fromStdString(attachment["url"].get<std::string>());
}

QWidget *userText(const QString &content)
{
    const ui::Theme &theme = ui::theme();
    // The user's words are shown literally: asterisks or tags they typed are not formatted, unlike
    // an assistant's Markdown.
    QLabel *text = elements::label(content, theme.text.bodyMedium, theme.colors.onPrimary);
    text->setObjectName(u"supportChatUserText"_s);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

} // namespace

namespace supportchat {

qreal typingDotOpacity(qreal t, int index)
{
    // Each later dot runs 0.2 of a cycle ahead, so the last one peaks first. At t = 0 the three
    // waves are 0, 0.4 and 0.8, and the clamp lifts the first to 0.3, where a dot rests for part
    // of each cycle.
    return std::clamp(wave(phaseOf(t + 0.2 * index)), 0.3, 1.0);
}

qreal thinkingDotOpacity(qreal t, int index)
{
    // Here each later dot lags by 0.2, so the pulse travels from the first to the last. At t = 0
    // the opacities are 0.35, 0.61 and 0.87; the scaling keeps them between 0.35 and 1 with no
    // flat rest.
    return 0.35 + 0.65 * wave(phaseOf(t - 0.2 * index));
}

QWidget *messageImages(const QList<nlohmann::ordered_json> &attachments,
    std::function<void(const QString &url)> onOpen)
{
    auto *images = new QWidget;
    images->setObjectName(u"supportChatMessageImages"_s);
    // Constructed on `images`, the layout installs itself there, which is why it is not stored and
    // is reached through `layout()` below.
    new ui::FlowLayout(images, ui::theme().spacing.sm);
    for (const auto &attachment : attachments) {
        const auto url = urlOf(attachment);
        // An attachment without a usable address is left out, so the returned widget can be empty.
        if (!url)
            continue;
        auto *image = new ClickableImage(
            { .imageUrl = *url,
                .width = kImageWidth,
                .height = kImageHeight,
                .fit = Qt::KeepAspectRatio,
                .errorView = iconStandIn(u"broken_image"_s, kImageWidth, kImageHeight) },
            [onOpen, address = *url] {
                if (onOpen)
                    onOpen(address);
            });
        image->setObjectName(u"supportChatMessageImage"_s);
        images->layout()->addWidget(image);
    }
    return images;
}

QWidget *pendingImageThumb(const std::optional<QString> &imageUrl, std::function<void()> onRemove)
{
    const ui::Theme &theme = ui::theme();
    auto *thumb = new QWidget;
    thumb->setObjectName(u"supportChatPendingImage"_s);
    // The extra 10 pixels at the top and right leave room for the badge to overhang. In the
    // 66-pixel square the picture covers x 0 to 56 and y 10 to 66, and the 20-pixel button at (46,
    // 0) has its centre on the picture's top right corner.
    thumb->setFixedSize(kPendingThumb + kThumbBadgeRadius, kPendingThumb + kThumbBadgeRadius);
    QWidget *picture = imageUrl ? static_cast<QWidget *>(new TvNetworkImage({ .imageUrl = *imageUrl,
                           .width = kPendingThumb,
                           .height = kPendingThumb,
                           .errorView = iconStandIn(u"image"_s, kPendingThumb, kPendingThumb) }))
                                : iconStandIn(u"image"_s, kPendingThumb, kPendingThumb);
    picture->setParent(thumb);
    picture->setGeometry(0, kThumbBadgeRadius, kPendingThumb, kPendingThumb);
    // Made after the picture was given its parent, so it is stacked above it and stays clickable
    // where they overlap.
    auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Filled, thumb);
    remove->setObjectName(u"supportChatRemoveImage"_s);
    remove->setFixedSize(2 * kThumbBadgeRadius, 2 * kThumbBadgeRadius);
    remove->setContentColor(QColor(fixedcolors::kWhite));
    remove->move(kPendingThumb - kThumbBadgeRadius, 0);
    // `onRemove` is called without a test, so it must be set.
    QObject::connect(remove, &QAbstractButton::clicked, remove, std::move(onRemove));
    return thumb;
}

QWidget *messageBubble(const AppLocalizations &l10n, const SupportChatMessage &message,
    const QSet<QString> &busyActionIds, const AppClock &clock, const BubbleActions &actions)
{
    const ui::Theme &theme = ui::theme();
    const QString content = message.content.value_or(QString());
    // Returns before the rest, so a system message shows neither attachments nor tool cards.
    if (message.role == SupportChatMessageRole::System)
        return new SystemMessageLine(content);

    const bool isUser = message.role == SupportChatMessageRole::User;
    QWidget *shown = nullptr;
    if (isUser) {
        // While a reply streams in, blank content counts as none yet, so whitespace alone keeps
        // the dots. Once the reply has ended, blank content gets an empty Markdown view instead.
        shown = userText(content);
    } else if (message.isStreaming && content.trimmed().isEmpty()) {
        auto *dots = new PulsingDots(theme.colors.onSurface, 1200, thinkingDotOpacity);
        dots->setObjectName(u"supportChatThinkingDots"_s);
        dots->setAccessibleName(texts::loadingPreview(l10n));
        shown = dots;
    } else {
        // Collected first because `showsInMessage` lets a plain http picture into the text only if
        // it is one of these.
        QStringList attachmentUrls;
        for (const auto &attachment : message.attachments) {
            if (const auto url = urlOf(attachment.json()))
                attachmentUrls.append(*url);
        }
        shown = new MarkdownView(
            content, theme.colors.onSurface, attachmentUrls, actions.openMarkdownLink);
    }

    // The footer's order from top to bottom is the order of the appends that follow.
    QList<QWidget *> under;
    if (!message.attachments.isEmpty()) {
        QList<nlohmann::ordered_json> attachments;
        for (const auto &attachment : message.attachments)
            attachments.append(attachment.json());
        under.append(messageImages(attachments, actions.openImage));
    }
    if (message.createdTicketId) {
        // `onOpenTicket` is tested when the chip is clicked, so it may be left unset.
        under.append(ticketCreatedChip(l10n, message.createdTicketNumber,
            [open = actions.onOpenTicket, id = *message.createdTicketId] {
                if (open)
                    open(id);
            }));
    }
    // One tool call can fill several of these fields at once, and each one present adds its own
    // widget. Without a tool call they are all empty.
    const SupportChatToolActions tools = message.toolCall
        ? SupportChatToolActions::fromToolCall(message.toolCall->json())
        : SupportChatToolActions {};
    if (tools.clientCreated) {
        // `openRoute` is called without a test here and for the navigation chip, so a caller must
        // set it whenever such messages can occur.
        under.append(actionChip(u"person_add"_s,
            texts::supportChatClientCreated(l10n) + u": "_s + tools.clientCreated->clientName, {},
            [open = actions.openRoute, route = tools.clientCreated->route] { open(route); }));
    }
    if (tools.navigation) {
        under.append(actionChip(u"open_in_new"_s, texts::supportChatTakeMeThere(l10n),
            tools.navigation->label,
            [open = actions.openRoute, route = tools.navigation->route] { open(route); }));
    }
    if (tools.pendingAction) {
        const QString id = tools.pendingAction->id;
        const auto act = actions.onPendingAction;
        // Both of the card's callbacks end in the same action with the same id: the first passes
        // true, the second false. Busy is read once here, so a change of it needs a new bubble.
        under.append(pendingActionCard(
            l10n, *tools.pendingAction, clock, busyActionIds.contains(id),
            [act, id] { act(id, true); }, [act, id] { act(id, false); }));
    }
    if (tools.executedAction) {
        // Stays empty when the executed action has no route, which tells the card there is nothing
        // to open.
        std::function<void()> onOpen;
        if (tools.executedAction->route)
            onOpen
                = [open = actions.openRoute, route = *tools.executedAction->route] { open(route); };
        under.append(executedActionCard(l10n, *tools.executedAction, std::move(onOpen)));
    }
    for (const SupportChatUiCard &card : tools.uiCards)
        under.append(uiCard(card, actions.openRoute));

    MessageBubble::Args args;
    args.isMe = isUser;
    args.isFirstOfRun = true;
    args.customContent = shown;
    // The user's own bubble has neither avatar nor border; the primary colour sets it apart.
    args.customAvatar = isUser ? nullptr : elements::avatar(u"auto_awesome"_s, kChatAvatarRadius);
    args.bubbleColor = isUser ? theme.colors.primary : theme.colors.surface;
    if (!isUser)
        args.borderColor = AppGlass::border(theme.colors.brightness);
    args.footer = under;
    auto *bubble = new MessageBubble(std::move(args), l10n);
    bubble->setObjectName(isUser ? u"supportChatUserMessage"_s : u"supportChatOtherMessage"_s);
    return bubble;
}

} // namespace supportchat

SystemMessageLine::SystemMessageLine(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"supportChatSystemLine"_s);
    auto *pill = new ui::SurfaceFrame;
    pill->setColors(ui::withAlpha(theme.colors.surfaceContainerHighest, 0.6), Qt::transparent);
    pill->setRadius(theme.spacing.md);
    auto *inPill = new QHBoxLayout(pill);
    inPill->setContentsMargins(
        theme.spacing.md, theme.spacing.xs, theme.spacing.md, theme.spacing.xs);
    ui::TextStyle style = theme.text.bodySmall;
    QLabel *line = elements::label(text, style, theme.colors.onSurfaceVariant);
    line->setObjectName(u"supportChatSystemText"_s);
    // The label's own font is copied and changed, so the size and family of the text style stay as
    // they are.
    QFont italic = line->font();
    italic.setItalic(true);
    line->setFont(italic);
    line->setAlignment(Qt::AlignCenter);
    inPill->addWidget(line);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    // Equal stretches on both sides centre the pill, which itself gets no share of the spare
    // width.
    row->addStretch(1);
    row->addWidget(pill, 0);
    row->addStretch(1);
}

PulsingDots::PulsingDots(
    QColor color, int periodMs, qreal (*opacityOf)(qreal, int), QWidget *parent)
    : QWidget(parent)
    , _color(std::move(color))
    , _opacityOf(opacityOf)
    , _animation(new QVariantAnimation(this))
{
    // Wide enough for three dots and the two gaps between them: with a gap of 4 that is 3 * 7 + 2
    // * 4 = 29 pixels.
    setFixedSize(3 * kChatDot + 2 * ui::theme().spacing.xs, kChatDot + ui::theme().spacing.xs);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(periodMs);
    // Loops until the widget is destroyed, which takes the animation with it as its child. Each
    // step only asks for a repaint, and `paintEvent` reads the current value itself.
    _animation->setLoopCount(-1);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    _animation->start();
}

void PulsingDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal t = _animation->currentValue().toReal();
    const int top = (height() - kChatDot) / 2;
    for (int i = 0; i < 3; ++i) {
        // All dots share one moment `t`; the offset between them comes solely from the opacity
        // function and the index.
        painter.setBrush(ui::withAlpha(_color, _opacityOf(t, i)));
        painter.drawEllipse(
            QRect(i * (kChatDot + ui::theme().spacing.xs), top, kChatDot, kChatDot));
    }
}

TypingBubble::TypingBubble(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"supportChatTypingBubble"_s);
    setAccessibleName(texts::loadingPreview(l10n));
    // Made without a parent; adding it to the row below hands it to this widget.
    auto *bubble = new ui::SurfaceFrame;
    bubble->setColors(theme.colors.surfaceContainerHighest, Qt::transparent);
    bubble->setRadius(theme.spacing.lg);
    auto *inBubble = new QHBoxLayout(bubble);
    inBubble->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    // One cycle lasts 900 ms, quicker than the 1200 ms of the dots shown for a reply that is still
    // empty.
    inBubble->addWidget(
        new PulsingDots(theme.colors.onSurfaceVariant, 900, supportchat::typingDotOpacity));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.md, theme.spacing.xs, theme.spacing.md, theme.spacing.xs);
    row->setSpacing(theme.spacing.sm);
    // Uses the same icon and radius as an assistant's message, so the avatar looks the same when
    // the reply takes this bubble's place.
    row->addWidget(elements::avatar(u"auto_awesome"_s, kChatAvatarRadius), 0, Qt::AlignTop);
    row->addWidget(bubble);
    row->addStretch(1);
}
