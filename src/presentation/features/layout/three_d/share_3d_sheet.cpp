/*
 * Publishes a kitchen scene as a web link and lets the user manage that link from a bottom sheet.
 * User actions run as coroutines through `start`; they change the sheet's state and then call
 * `setBusy`, which redraws the content from that state. The drawing picks the link panel, the
 * error with a retry, or a waiting text. Since the sheet can be closed while a request is running,
 * each coroutine that touches the sheet after a wait checks a QPointer to it first.
 */
#include "presentation/features/layout/three_d/share_3d_sheet.h"

#include "core/errors/error_messages.h"
#include "core/providers/platform_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "l10n/texts/share_3d_link.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kShareIconSize = 18;
// The sheet's starting value of 90 must be in this list, or the dropdown would have no entry
// matching the days that are really published.
const int kValidityChoices[] = { 30, 90, 365 };

QLabel *shareSheetText(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // The client's name and note and the link's address are shown through this label; as plain
    // text, any markup in them appears literally instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(theme.text.bodyMedium));
    return label;
}

ui::Button *sheetButton(const QString &text, const QString &icon, ui::Button::Variant variant,
    const QString &name, QWidget *parent)
{
    auto *button = new ui::Button(text, variant, parent);
    button->setObjectName(name);
    button->setIconName(icon);
    return button;
}

struct AnswerLook {
    QString icon;
    QColor color;
    QString text;
};

// Turns the client's response into an icon, a colour and a sentence. Any response other than
// "approved" or "changes", including none at all, reads as still awaiting an answer. The date
// formatter is passed in because it belongs to the sheet, whose language it uses.
AnswerLook answerLook(const LayoutShareLink &link, const AppLocalizations &l10n,
    const std::function<QString(const std::optional<DateTime> &)> &dateText)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const QString name = link.clientName.value_or(QString());
    const QString date = dateText(link.respondedAt);
    if (link.clientResponse == u"approved")
        return { u"verified"_s, colors.primary, texts::share3dApprovedBy(l10n, name, date) };
    if (link.clientResponse == u"changes") {
        // A theme may leave the tertiary colour unset, which shows as an invalid QColor; the
        // secondary colour then stands in.
        const QColor tone = colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
        return { u"edit_note"_s, tone,
            texts::share3dChangesBy(l10n, name, date, link.clientNote.value_or(QString())) };
    }
    return { u"hourglass_empty"_s, colors.onSurfaceVariant, texts::share3dAwaitingApproval(l10n) };
}

} // namespace

Share3dSheet::Share3dSheet(
    state::Scope &scope, QString projectId, nlohmann::ordered_json scene, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _api(scope.read(layoutHolderProvider))
    , _projectId(std::move(projectId))
    , _scene(std::move(scene))
    , _progress(new ui::LinearProgress(this))
    , _body(new QVBoxLayout)
{
    setObjectName(u"share3dSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *icon = new QLabel(this);
    icon->setPixmap(ui::icon(u"3d_rotation"_s, theme.colors.primary, 24).pixmap(24, 24));
    auto *title = new QLabel(texts::share3dTitle(l10n), this);
    title->setFont(theme.font(theme.text.titleLarge));
    auto *header = new QHBoxLayout;
    header->setSpacing(theme.spacing.sm);
    header->addWidget(icon);
    header->addWidget(title, 1);
    auto *intro = shareSheetText(texts::share3dIntro(l10n), u"share3dIntro"_s, this);
    keepMutedText(intro);
    _progress->setObjectName(u"share3dProgress"_s);
    _progress->hide();
    _body->setContentsMargins(0, 0, 0, 0);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(theme.spacing.md);
    column->addLayout(header);
    column->addWidget(intro);
    column->addWidget(_progress);
    // `_body` was created without a parent and gets its place in the sheet here, which has to
    // happen before the first `render` puts widgets into it.
    column->addLayout(_body);
    column->addStretch(1);
    render();
    // The link panel's colours and icons are the theme's: it is drawn again in a new theme.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &Share3dSheet::render);
    // Comes last because publishing redraws the sheet, and that needs the progress bar and the
    // body layout in place.
    start([this] { return publish(); });
}

// The lambdas passed in are plain functions that return a member coroutine's task. Values such as
// an address are coroutine parameters taken by value, so they live in the coroutine's own frame
// and not in the lambda's captures.
void Share3dSheet::start(std::function<QCoro::Task<>()> work)
{
    runForOwner(this, std::move(work));
}

// Sends the scene with the chosen validity and stores either the reply or the exception. Neither
// is shown until the final `setBusy(false)` redraws, so both must be stored before it. The
// constructor, the retry button, the validity dropdown and the new link button all come through
// here; the last one alone passes true.
QCoro::Task<> Share3dSheet::publish(bool newLink)
{
    QPointer self(this);
    setBusy(true);
    // Cleared after the busy redraw, which still sees the old failure: on a retry the error stays
    // on screen with its button disabled instead of vanishing at once.
    _failure = nullptr;
    try {
        LayoutShareState state = co_await _api->share(_projectId, _scene, _days, newLink);
        if (!self)
            co_return;
        keepLink(std::move(state));
    } catch (...) {
        if (!self)
            co_return;
        _failure = std::current_exception();
    }
    setBusy(false);
}

// For example, a first reply with address A sets `_url` to A, and a second reply with an empty
// address gets A filled in. If no reply has brought an address yet, `_url` is empty too, the link
// stays without one, and the panel offers a new link.
void Share3dSheet::keepLink(LayoutShareState state)
{
    // Publishing again keeps the address, and the reply then gives none: the one this sheet was
    // given still holds.
    if (state.link && !state.link->url.isEmpty())
        _url = state.link->url;
    else if (state.link)
        state.link->url = _url;
    _state = std::move(state);
}

QCoro::Task<bool> Share3dSheet::confirm(QString question, QString action)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString noTitle;
    const ConfirmationDialogOptions options { .confirmLabel = action,
        .cancelLabel = texts::share3dCancel(l10n) };
    const std::optional<bool> answer
        = co_await ConfirmationDialog::ask(this, noTitle, question, options);
    // Closing the dialog without an answer gives an empty optional, which compares unequal to true
    // and so counts as no. Nothing of the sheet is used after the wait, so no QPointer is needed
    // here; the callers check their own.
    co_return answer == true;
}

// Asks first and goes busy only after a yes, so a refusal leaves the sheet untouched. It sends
// `_url`, which is filled whenever the buttons that lead here are shown, because they appear only
// for a link with an address.
QCoro::Task<> Share3dSheet::sendTo(QString channel, QString address)
{
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QString question = texts::share3dSendAsk(l10n, address);
    const QString action = texts::share3dSend(l10n);
    const bool yes = co_await confirm(question, action);
    if (!self || !yes)
        co_return;
    setBusy(true);
    auto sending = awaitAction(this, _api->sendShareLink(_projectId, channel, _url));
    const std::optional<QString> to = co_await std::move(sending);
    if (!self)
        co_return;
    // No value means no success message. An empty string still counts as sent, and the message
    // then names the address the user confirmed.
    if (to)
        SnackBarHelper::showSuccess(
            this, texts::share3dSentTo(pageTexts(this), to->isEmpty() ? address : *to));
    setBusy(false);
}

QCoro::Task<> Share3dSheet::revoke()
{
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QString question = texts::share3dRevokeAsk(l10n);
    const QString action = texts::share3dRevoke(l10n);
    const bool yes = co_await confirm(question, action);
    if (!self || !yes)
        co_return;
    setBusy(true);
    auto revoking = awaitAction(this, _api->revokeShare(_projectId));
    const bool revoked = co_await std::move(revoking);
    if (!self)
        co_return;
    // Without success the sheet becomes usable again and keeps the link. After a success it stays
    // busy, so its buttons remain disabled while it closes.
    if (!revoked) {
        setBusy(false);
        co_return;
    }
    // Shown over the page the sheet covers, which stays when the sheet closes.
    SnackBarHelper::showSuccess(window()->parentWidget(), texts::share3dRevoked(pageTexts(this)));
    emit closeRequested();
}

// Redraws even when the flag keeps its value, so a change to `_state` or `_failure` reaches the
// screen if it is made before this call.
void Share3dSheet::setBusy(bool busy)
{
    _busy = busy;
    render();
}

// Rebuilds the content from scratch out of `_state`, `_failure` and `_busy`. A link takes
// precedence over a failure, so the error with its retry appears only while there is no link to
// show.
void Share3dSheet::render()
{
    _progress->setVisible(_busy);
    if (_content) {
        _body->removeWidget(_content);
        _content->hide();
        // A redraw can start from a click on a button inside this very content, so deleting it on
        // the spot would destroy the sender during its own signal. It is hidden at once and
        // deleted later from the event loop.
        _content->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<LayoutShareLink> link = _state ? _state->link : std::nullopt;
    if (link) {
        _content = linkPanel(*link);
    } else if (_failure) {
        _content = new QWidget(this);
        auto *column = new QVBoxLayout(_content);
        column->setContentsMargins(0, 0, 0, 0);
        auto *error = shareSheetText(friendlyErrorMessage(_failure), u"share3dError"_s, _content);
        setTextColor(error, ui::theme().colors.error);
        auto *retry = sheetButton(texts::share3dRetry(l10n), u"refresh"_s,
            ui::Button::Variant::Outlined, u"share3dRetry"_s, _content);
        retry->setEnabled(!_busy);
        connect(retry, &QAbstractButton::clicked, this,
            [this] { start([this] { return publish(); }); });
        column->addWidget(error);
        column->addWidget(retry, 0, Qt::AlignLeft);
    } else {
        _content = shareSheetText(texts::share3dMaking(l10n), u"share3dMaking"_s, this);
        // The cast holds because the line above has just assigned a QLabel.
        keepMutedText(static_cast<QLabel *>(_content));
    }
    _body->addWidget(_content);
}

QString Share3dSheet::dateText(const std::optional<DateTime> &when) const
{
    if (!when)
        return {};
    // Converted to local time before formatting, so the day is the user's own: 23:30 UTC on 1 May
    // reads as 2 May at UTC+2. The skeleton names the parts to show, and the language decides
    // their order.
    return icutext::formatSkeleton(
        pageTexts(this).languageCode(), u"yMMMd"_s, when->toQDateTime().toLocalTime());
}

// An empty address changes two places: the address box gives way to the offer of a new link, and
// the row of open, copy and send buttons is left out. The validity choice and turning the link off
// need no address, so they are there in both cases.
QWidget *Share3dSheet::linkPanel(const LayoutShareLink &link)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *panel = new QWidget(this);
    panel->setObjectName(u"share3dLink"_s);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.md);

    if (link.url.isEmpty()) {
        column->addWidget(hiddenLinkRow());
    } else {
        auto *url = shareSheetText(link.url, u"share3d-url"_s, panel);
        url->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        url->setAutoFillBackground(true);
        url->setContentsMargins(
            theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
        // The selector matches the object name given to this label above; renaming one without the
        // other loses the background.
        url->setStyleSheet(u"QLabel#share3d-url { background: %1; border-radius: 8px; }"_s.arg(
            theme.colors.surfaceContainerHighest.name()));
        column->addWidget(url);
    }
    column->addWidget(
        shareSheetText(texts::share3dOpened(l10n, link.viewCount, dateText(link.lastViewedAt)),
            u"share3dOpened"_s, panel));

    const AnswerLook look = answerLook(
        link, l10n, [this](const std::optional<DateTime> &when) { return dateText(when); });
    auto *answer = new QWidget(panel);
    answer->setObjectName(u"share3dAnswer"_s);
    auto *answerRow = new QHBoxLayout(answer);
    answerRow->setContentsMargins(0, 0, 0, 0);
    auto *answerIcon = new QLabel(answer);
    answerIcon->setPixmap(
        ui::icon(look.icon, look.color, kShareIconSize).pixmap(kShareIconSize, kShareIconSize));
    auto *answerText = shareSheetText(look.text, u"share3dAnswerText"_s, answer);
    setTextColor(answerText, look.color);
    answerRow->addWidget(answerIcon, 0, Qt::AlignTop);
    answerRow->addWidget(answerText, 1);
    column->addWidget(answer);

    column->addWidget(validityRow(link));
    if (!link.url.isEmpty())
        column->addWidget(linkActions(link));
    auto *turnOff = sheetButton(texts::share3dRevoke(l10n), u"link_off"_s,
        ui::Button::Variant::Text, u"share3dRevoke"_s, panel);
    turnOff->setDestructive(true);
    turnOff->setEnabled(!_busy);
    connect(
        turnOff, &QAbstractButton::clicked, this, [this] { start([this] { return revoke(); }); });
    column->addWidget(turnOff, 0, Qt::AlignLeft);
    return panel;
}

QWidget *Share3dSheet::hiddenLinkRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget(this);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *told = shareSheetText(texts::share3dLinkHidden(l10n), u"share3dLinkHidden"_s, row);
    keepMutedText(told);
    auto *renew = sheetButton(texts::share3dNewLink(l10n), u"refresh"_s,
        ui::Button::Variant::Filled, u"share3dNewLink"_s, row);
    renew->setEnabled(!_busy);
    connect(renew, &QAbstractButton::clicked, this,
        [this] { start([this] { return publish(true); }); });
    column->addWidget(told);
    column->addWidget(renew, 0, Qt::AlignLeft);
    return row;
}

QWidget *Share3dSheet::validityRow(const LayoutShareLink &link)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString until
        = link.expiresAt ? texts::share3dValidUntil(l10n, dateText(link.expiresAt)) : QString();
    // Added even when the link has no expiry date: the empty label takes the stretch and keeps the
    // dropdown at the far end of the row.
    layout->addWidget(shareSheetText(until, u"share3dValidUntil"_s, row), 1);
    auto *days = new ui::Dropdown({}, row);
    days->setObjectName(u"share3dDays"_s);
    for (const int choice : kValidityChoices) {
        days->addItem(
            choice == 365 ? texts::share3dOneYear(l10n) : texts::share3dDays(l10n, choice), choice);
        if (choice == _days)
            days->setCurrentIndex(days->comboBox()->count() - 1);
    }
    days->setEnabled(!_busy);
    // Connected after the entries and the selection are set, so that filling the dropdown can't
    // start a publish. Otherwise each redraw, which builds this row anew, could trigger another.
    connect(days, &ui::Dropdown::currentIndexChanged, this, [this, days] {
        const int chosen = days->currentValue().toInt();
        if (chosen == _days)
            return;
        // Must be set before the publish, which reads `_days` for its request. The row built by
        // the next redraw selects its entry from the same field.
        _days = chosen;
        start([this] { return publish(); });
    });
    layout->addWidget(days);
    return row;
}

// Reads `_state` without a check, so it may be called only while a reply is held; `render` ensures
// this by drawing the link panel from the link inside `_state`.
QWidget *Share3dSheet::linkActions(const LayoutShareLink &link)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget(this);
    auto *flow = new ui::FlowLayout(row, ui::theme().spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    // Copied for the button handlers, which run long after `link`, a reference to a local of
    // `render`, is gone.
    const QString url = link.url;
    // An address that fails this test gets no open button but can still be copied or sent.
    if (isWebAddress(url)) {
        auto *open = sheetButton(texts::share3dOpenLink(l10n), u"open_in_new"_s,
            ui::Button::Variant::Filled, u"share3dOpenLink"_s, row);
        connect(open, &QAbstractButton::clicked, this, [this, url] {
            const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
            // Both the registry and the launcher may be absent, and the click then does nothing.
            auto *launcher = registry
                ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                : nullptr;
            if (launcher)
                launcher->launch(QUrl(url));
        });
        flow->addWidget(open);
    }
    auto *copy = sheetButton(texts::share3dCopy(l10n), u"content_copy"_s,
        ui::Button::Variant::Outlined, u"share3dCopy"_s, row);
    connect(copy, &QAbstractButton::clicked, this, [this, url] {
        ClipboardHelper::copy(
            this, pageTexts(this), url, { .message = texts::share3dCopied(pageTexts(this)) });
    });
    flow->addWidget(copy);
    if (_state->email) {
        auto *email = sheetButton(texts::share3dEmail(l10n), u"email"_s,
            ui::Button::Variant::Outlined, u"share3dEmail"_s, row);
        email->setEnabled(!_busy);
        // Held by value because a later reply replaces `_state` while this button may still be
        // waiting for its click.
        const QString address = *_state->email;
        connect(email, &QAbstractButton::clicked, this,
            [this, address] { start([this, address] { return sendTo(u"email"_s, address); }); });
        flow->addWidget(email);
    }
    // A phone number alone isn't enough: the reply must also say that SMS can be sent.
    if (_state->smsAvailable && _state->phone) {
        auto *sms = sheetButton(texts::share3dText(l10n), u"sms"_s, ui::Button::Variant::Outlined,
            u"share3dText"_s, row);
        sms->setEnabled(!_busy);
        const QString phone = *_state->phone;
        connect(sms, &QAbstractButton::clicked, this,
            [this, phone] { start([this, phone] { return sendTo(u"sms"_s, phone); }); });
        flow->addWidget(sms);
    }
    return row;
}

// The content is created without a parent and begins publishing in its constructor, before the
// sheet is built and opened. Its `closeRequested` signal, emitted after the link is turned off,
// accepts the dialog and so closes it.
Share3dSheet *showShare3dSheet(
    QWidget *context, state::Scope &scope, QString projectId, nlohmann::ordered_json scene)
{
    auto *content = new Share3dSheet(scope, std::move(projectId), std::move(scene));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    QObject::connect(content, &Share3dSheet::closeRequested, sheet, &QDialog::accept);
    sheet->open();
    return content;
}
