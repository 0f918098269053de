/*
 * Shows how a notification looks on its channels, in a dialog that covers the whole overlay. The
 * constructor builds the fixed frame and subscribes to the preview for its key; render() then
 * replaces the body, and the tab bar if there is one, on each new state. An answer passes through
 * answeredView() to channelsView(), which builds a page per channel with the free helper
 * functions. The template id kept from the last answer decides where the edit button leads.
 */
#include "presentation/common/notifications/notification_preview_dialog.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHtmlMinimumHeight = 240;
constexpr int kInAppWidth = 400;
constexpr int kAvatar = 40;
constexpr int kAvatarIcon = 20;
constexpr int kUnreadDot = 8;
constexpr int kPushWidth = 380;
constexpr qreal kPushRadius = 16;
constexpr qreal kBellRadius = 10;
constexpr int kBell = 40;
constexpr int kBellIcon = 22;
constexpr qreal kHalf = 0.5;
constexpr qreal kPushShadowAlpha = 0.12;
constexpr int kShadowOffset = 4;
constexpr int kShadowBlur = 20;
constexpr qreal kNoteTint = 0.3;
constexpr int kNoteIcon = 14;

// A box painted from the theme at every paint, so that it follows a change of theme.
class ThemedBox : public QWidget {
public:
    using Colour = std::function<QColor(const ui::Theme &)>;

    // An empty `border` means no outline, but `fill` is called at each paint without a check, so
    // it must hold a function. The radius is stored unscaled.
    ThemedBox(Colour fill, Colour border, qreal radius, QWidget *parent = nullptr)
        : QWidget(parent)
        , _fill(std::move(fill))
        , _border(std::move(border))
        , _radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::Theme &theme = ui::theme();
        const QColor border = _border ? _border(theme) : QColor(Qt::transparent);
        // A missing border function yields a transparent colour with alpha 0, which selects no pen
        // at all; a border function may return such a colour to the same effect.
        painter.setPen(border.alpha() ? QPen(border, 1) : QPen(Qt::NoPen));
        painter.setBrush(_fill(theme));
        // Scaled during painting and not in the constructor, so that a changed radius scale takes
        // effect at the next repaint.
        const qreal corner = scaledRadius(CornerRadii::circular(_radius)).topLeft.width();
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
    }

private:
    Colour _fill;
    Colour _border;
    qreal _radius;
};

// Replaces the alpha instead of multiplying it: a colour at 0.5 tinted with 0.3 ends at 0.3, not
// 0.15.
QColor previewTint(QColor colour, qreal alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

QLabel *previewPlainText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and template text that looks like HTML would be
    // rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    // The colour is handed over as a function that reads the current theme, whereas the font above
    // is taken once, when the label is built.
    keepTextColor(label, [] { return ui::theme().colors.onSurface; });
    return label;
}

// Stacks a subject strip, a divider and the HTML body. The returned page is owned by `parent`, and
// the strip is present even when there is no HTML to show.
QWidget *emailView(
    const AppLocalizations &l10n, const NotificationPreview &preview, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget(parent);
    page->setObjectName(u"emailPreviewPage"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *strip = new ThemedBox(
        [](const ui::Theme &now) { return now.colors.surfaceContainerHighest; }, {}, 0, page);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    auto *label
        = previewPlainText(texts::emailSubject(l10n) + u": "_s, theme.text.bodyMedium, strip);
    QFont semiBold = label->font();
    semiBold.setWeight(QFont::DemiBold);
    label->setFont(semiBold);
    // previewPlainText() turns wrapping on; the short caption stays on one line so that the
    // subject beside it gets the remaining width and does the wrapping.
    label->setWordWrap(false);
    stripLayout->addWidget(label);
    auto *subject
        = previewPlainText(preview.channelText("email", "subject"), theme.text.bodyMedium, strip);
    subject->setObjectName(u"emailSubject"_s);
    stripLayout->addWidget(subject, 1);
    layout->addWidget(strip);
    layout->addWidget(new ui::Divider(Qt::Horizontal, page));
    const QString html = preview.channelText("email", "html");
    // The email channel can exist without HTML, for example with just a subject. The page then
    // ends here with a centred message in the place of the HTML view.
    if (html.isEmpty()) {
        auto *none = previewPlainText(texts::noPreviewAvailable(l10n), theme.text.bodyMedium, page);
        none->setAlignment(Qt::AlignCenter);
        keepMutedText(none);
        layout->addWidget(none, 1);
        return page;
    }
    auto *htmlView = new HtmlPreviewWidget(l10n, html, page);
    htmlView->setObjectName(u"emailHtmlPreview"_s);
    htmlView->setMinimumHeight(kHtmlMinimumHeight);
    layout->addWidget(htmlView, 1);
    return page;
}

// Wraps `content` so that it sits at the top centre and scrolls when the window is too small. The
// content may come without a parent: the layout gives it to the holder, and the scroll area takes
// over the holder.
QWidget *centredInScroll(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    // Lets the holder grow to the viewport's width; otherwise it would keep its own size and the
    // content would not be centred in the dialog.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    const int around = ui::theme().spacing.xl;
    layout->setContentsMargins(around, around, around, around);
    layout->addWidget(content, 0, Qt::AlignHCenter | Qt::AlignTop);
    // Takes up the spare height below the content.
    layout->addStretch(1);
    scroll->setWidget(holder);
    return scroll;
}

// Imitates an unread entry of the in-app list: an avatar, the texts and a dot. The card is capped
// in width but may shrink on a narrow window. Its colours and pixmaps are taken from the theme at
// the time of building.
QWidget *inAppView(
    const AppLocalizations &l10n, const QString &title, const QString &message, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Elevated);
    card->setObjectName(u"inAppPreview"_s);
    card->setMaximumWidth(kInAppWidth);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.lg);
    auto *avatar = new QLabel(card);
    avatar->setPixmap(
        ui::icon(u"update"_s, theme.colors.onPrimaryContainer, kAvatarIcon).pixmap(kAvatarIcon));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(kAvatar, kAvatar);
    // A QLabel does not paint its palette's window colour by itself; this flag makes the colour
    // set below visible.
    avatar->setAutoFillBackground(true);
    QPalette palette = avatar->palette();
    palette.setColor(QPalette::Window, theme.colors.primaryContainer);
    avatar->setPalette(palette);
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xs);
    // An empty title falls back to a localized standard text, so the card has a heading in either
    // case; pushView() leaves the heading out instead.
    auto *heading = previewPlainText(
        title.isEmpty() ? texts::projectStatusUpdated(l10n) : title, theme.text.bodyMedium, card);
    heading->setObjectName(u"inAppTitle"_s);
    QFont semiBold = heading->font();
    semiBold.setWeight(QFont::DemiBold);
    heading->setFont(semiBold);
    lines->addWidget(heading);
    lines->addWidget(previewPlainText(message, theme.text.bodySmall, card));
    row->addLayout(lines, 1);
    auto *unread = new QLabel(card);
    unread->setPixmap(ui::icon(u"circle"_s, theme.colors.primary, kUnreadDot).pixmap(kUnreadDot));
    row->addWidget(unread, 0, Qt::AlignVCenter);
    card->contentLayout()->addLayout(row);
    return centredInScroll(card, parent);
}

// Imitates a push notification with a bell, a line for the application and the time, then the
// title and body. An empty title or body adds no label, so no gap is left in the column.
QWidget *pushView(const QString &title, const QString &body, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new ThemedBox([](const ui::Theme &now) { return now.colors.surface; },
        [](const ui::Theme &now) { return previewTint(now.colors.outlineVariant, kHalf); },
        kPushRadius);
    box->setObjectName(u"pushPreview"_s);
    box->setMaximumWidth(kPushWidth);
    auto *shadow = new QGraphicsDropShadowEffect(box);
    QColor shade = theme.colors.shadow;
    shade.setAlphaF(kPushShadowAlpha);
    shadow->setColor(shade);
    shadow->setOffset(0, kShadowOffset);
    shadow->setBlurRadius(kShadowBlur);
    // The widget takes ownership of the effect, and the shadow follows the painted shape, rounded
    // corners included.
    box->setGraphicsEffect(shadow);
    auto *row = new QHBoxLayout(box);
    const int inside = theme.spacing.lg;
    row->setContentsMargins(inside, inside, inside, inside);
    row->setSpacing(theme.spacing.md);
    auto *bell = new ThemedBox(
        [](const ui::Theme &now) { return now.colors.primary; }, {}, kBellRadius, box);
    bell->setFixedSize(kBell, kBell);
    auto *bellLayout = new QVBoxLayout(bell);
    bellLayout->setContentsMargins(0, 0, 0, 0);
    auto *bellIcon = new QLabel(bell);
    bellIcon->setPixmap(
        ui::icon(u"notifications"_s, theme.colors.onPrimary, kBellIcon).pixmap(kBellIcon));
    bellIcon->setAlignment(Qt::AlignCenter);
    bellLayout->addWidget(bellIcon);
    row->addWidget(bell, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xs);
    auto *top = new QHBoxLayout;
    auto *app = previewPlainText(u"Torvanel"_s, theme.text.labelSmall, box);
    QFont semiBold = app->font();
    semiBold.setWeight(QFont::DemiBold);
    app->setFont(semiBold);
    top->addWidget(app, 1);
    auto *now = previewPlainText(u"now"_s, theme.text.labelSmall, box);
    keepMutedText(now);
    top->addWidget(now);
    column->addLayout(top);
    if (!title.isEmpty()) {
        auto *heading = previewPlainText(title, theme.text.bodyMedium, box);
        heading->setObjectName(u"pushTitle"_s);
        heading->setFont(semiBold);
        // Caps the heading at two lines; at a line spacing of 18 that is 36 pixels, and the rest
        // is clipped without an ellipsis. It is measured after setFont(), since the metrics are
        // those of the label's current font.
        heading->setMaximumHeight(heading->fontMetrics().lineSpacing() * 2);
        column->addWidget(heading);
    }
    if (!body.isEmpty()) {
        auto *text = previewPlainText(body, theme.text.bodySmall, box);
        text->setObjectName(u"pushBody"_s);
        keepMutedText(text);
        // The body gets three lines by the same rule, so a long text cannot stretch the imitation
        // beyond a plausible size.
        text->setMaximumHeight(text->fontMetrics().lineSpacing() * 3);
        column->addWidget(text);
    }
    row->addLayout(column, 1);
    return centredInScroll(box, parent);
}

// Builds the strip that answeredView() puts below the channels when the key names no project. Its
// tint is translucent, so the dialog's surface shows through.
QWidget *sampleDataNote(const AppLocalizations &l10n, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *strip = new ThemedBox(
        [](const ui::Theme &now) { return previewTint(now.colors.primaryContainer, kNoteTint); },
        {}, 0, parent);
    strip->setObjectName(u"sampleDataNote"_s);
    auto *row = new QHBoxLayout(strip);
    const int inside = theme.spacing.md;
    row->setContentsMargins(inside, inside, inside, inside);
    row->setSpacing(theme.spacing.sm);
    auto *icon = new QLabel(strip);
    icon->setPixmap(ui::icon(u"info_outline"_s, theme.colors.primary, kNoteIcon).pixmap(kNoteIcon));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *note = previewPlainText(texts::sampleDataNote(l10n), theme.text.bodySmall, strip);
    keepMutedText(note);
    row->addWidget(note, 1);
    return strip;
}

} // namespace

// The two layouts are created without a parent and are adopted by the column below. They stay in
// place for the dialog's lifetime, while render() swaps the widgets inside them, so the tab bar
// keeps its position above the divider.
NotificationPreviewDialog::NotificationPreviewDialog(
    state::Scope &scope, NotificationPreviewKey key, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _scope(scope)
    , _key(std::move(key))
    , _bodyLayout(new QVBoxLayout)
    , _tabsLayout(new QVBoxLayout)
{
    setObjectName(u"notificationPreviewDialog"_s);
    auto *surfaceLayout = new QVBoxLayout(surface());
    surfaceLayout->setContentsMargins(0, 0, 0, 0);
    auto *page
        = new ThemedBox([](const ui::Theme &now) { return now.colors.surface; }, {}, 0, surface());
    surfaceLayout->addWidget(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar());
    _tabsLayout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_tabsLayout);
    column->addWidget(new ui::Divider(Qt::Horizontal, page));
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the body the height left over by the top bar, the tabs and the divider.
    column->addLayout(_bodyLayout, 1);
    // Subscribed last, because render() adds widgets to both layouts, which by now have their
    // places in the column.
    _preview = state::watch(scope, notificationPreviewProvider(_key), this,
        [this](const state::AsyncValue<NotificationPreview> &preview) { render(preview); });
}

// Covers the overlay completely, from its top left corner: an overlay of 800 by 600 gets a surface
// of 800 by 600.
QRect NotificationPreviewDialog::surfaceGeometry(const QSize &overlay) const
{
    return QRect(QPoint(0, 0), overlay);
}

// Builds the bar without a parent; the column in the constructor adopts it. The title stretches,
// which pushes the edit button to the far end.
QWidget *NotificationPreviewDialog::topBar()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    auto *bar = new QWidget;
    bar->setObjectName(u"notificationPreviewTopBar"_s);
    auto *row = new QHBoxLayout(bar);
    const int inside = theme.spacing.sm;
    row->setContentsMargins(inside, inside, inside, inside);
    row->setSpacing(theme.spacing.sm);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"previewClose"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    auto *title = previewPlainText(texts::previewNotification(l10n), theme.text.titleLarge, bar);
    title->setObjectName(u"notificationPreviewTitle"_s);
    row->addWidget(title, 1);
    auto *edit = new ui::Button(texts::editTemplate(l10n), ui::Button::Variant::Text);
    edit->setObjectName(u"previewEditTemplate"_s);
    edit->setIconName(u"edit"_s);
    connect(edit, &ui::Button::clicked, this, &NotificationPreviewDialog::editTemplate);
    row->addWidget(edit);
    return bar;
}

// Rebuilds everything below the top bar for the new state. Three cases are told apart: loading
// with nothing to show yet, an error, and an answer. A reload that still has its earlier value
// falls through to the later branches, so the progress bar does not replace a preview already on
// screen.
void NotificationPreviewDialog::render(const state::AsyncValue<NotificationPreview> &preview)
{
    // The old body is deleted once control returns to the event loop, so events already under way
    // in it can finish.
    if (_body)
        _body->deleteLater();
    // The old tabs must go before the new body is built, since channelsView() may put a new bar
    // into `_tabs`. Setting null matters when it does not: the next call would otherwise delete
    // the same bar twice.
    delete _tabs;
    _tabs = nullptr;
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (preview.isLoading() && !preview.hasValue()) {
        auto *progress = new ui::LinearProgress;
        // No value means that the progress is unknown, so the bar runs without showing a share.
        progress->setValue(std::nullopt);
        _body = progress;
    } else if (preview.hasError()) {
        auto *error
            = previewPlainText(texts::errorWithDetails(l10n, friendlyErrorMessage(preview.error())),
                ui::theme().text.bodyMedium, nullptr);
        keepTextColor(error, [] { return ui::theme().colors.error; });
        error->setAlignment(Qt::AlignCenter);
        error->setMargin(ui::theme().spacing.xl);
        _body = error;
    } else {
        // Remembered for editTemplate(). Loading and error states leave it as it is, so the edit
        // button keeps leading to the last known template.
        _replyTemplateId = preview.valueOrNull()->templateId;
        _body = answeredView(*preview.valueOrNull());
    }
    _body->setObjectName(u"notificationPreviewBody"_s);
    _bodyLayout->addWidget(_body);
}

// Adds the note on sample data below the channels unless the key names a project, in which case
// the channels alone are the body. Either way channelsView() runs first and may set `_tabs`.
QWidget *NotificationPreviewDialog::answeredView(const NotificationPreview &preview)
{
    QWidget *channels = channelsView(preview);
    if (_key.projectId)
        return channels;
    auto *view = new QWidget;
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(channels, 1);
    layout->addWidget(sampleDataNote(AppLocalizations::of(this), view));
    return view;
}

// Builds a page and a tab for each channel that is present as a JSON object. Returns the stacked
// pages, or a message when there are none; the result has no parent until the caller puts it into
// a layout.
QWidget *NotificationPreviewDialog::channelsView(const NotificationPreview &preview)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *tabs = new ui::TabBar;
    tabs->setObjectName(u"notificationChannels"_s);
    auto *pages = new QStackedWidget;
    // Page and tab are added together in each block, because the tab's index is used directly as
    // the page's index. With email and push but no in-app channel, push is number 1 in both.
    if (preview.channel("email").is_object()) {
        pages->addWidget(emailView(l10n, preview, pages));
        tabs->addTab(texts::emailPreview(l10n));
    }
    if (preview.channel("in_app").is_object()) {
        pages->addWidget(inAppView(l10n, preview.channelText("in_app", "title"),
            preview.channelText("in_app", "message"), pages));
        tabs->addTab(u"In-App"_s);
    }
    if (preview.channel("push").is_object()) {
        pages->addWidget(pushView(
            preview.channelText("push", "title"), preview.channelText("push", "body"), pages));
        tabs->addTab(texts::pushNotificationPreview(l10n));
    }
    // A single page needs no choice, so the tab bar is dropped unless there are at least two. It
    // was never given a parent, so it must be deleted by hand in the other case.
    if (pages->count() > 1) {
        connect(tabs, &ui::TabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
        _tabsLayout->addWidget(tabs);
        tabs->show();
        _tabs = tabs;
    } else {
        delete tabs;
    }
    if (pages->count() > 0)
        return pages;
    // The empty stack has no parent either, so nothing else would free it before the message takes
    // its place.
    delete pages;
    auto *none
        = previewPlainText(texts::noPreviewAvailable(l10n), ui::theme().text.bodyMedium, nullptr);
    none->setObjectName(u"noPreviewAvailable"_s);
    keepTextColor(none, [] { return ui::theme().colors.error; });
    none->setAlignment(Qt::AlignCenter);
    none->setMargin(ui::theme().spacing.xl);
    return none;
}

// Closes the dialog and opens the template's form, or the list of templates when no id is known.
// Without a router the dialog still closes, and nothing is opened.
void NotificationPreviewDialog::editTemplate()
{
    router::Router *router = routerOf(parentWidget());
    // The answer's id takes precedence over the one in the key, which serves while no answer has
    // supplied one. It is copied, like the router pointer above, before reject(), so nothing after
    // that call reads the dialog's members.
    const std::optional<QString> templateId = _replyTemplateId ? _replyTemplateId : _key.templateId;
    reject();
    if (!router)
        return;
    const QString location = templateId
        ? locationOf(routeids::workflowEmailTemplateForm) + u"?id="_s + *templateId
        : locationOf(routeids::workflowEmailTemplates);
    // The task is tied to the router and not to this dialog, which is already closed when the push
    // runs. The lambda captures the location by value, as the local one ends with this method.
    runForOwner(router, [router, location]() -> QCoro::Task<void> {
        const QVariant extra;
        co_await router->push(location, extra);
    });
}
