/*
 * Edits one SMS template, new or existing, and shows while the user types how long the message is
 * and into how many segments it splits. The fields hold the name and body, while `_state` holds
 * the trigger event, the switch and the template as loaded. With an id, the constructor shows the
 * loader and `load` then fills the form; saving passes through `_flow`, which collects the changes
 * and guards the save. Two variable panels follow the same trigger event, and the width decides
 * which of them is seen. Loading and previewing wait in coroutines, which look whether the screen
 * still exists before they touch it again.
 */
#include "presentation/features/settings/templates/sms/sms_template_form_screen.h"

#include "template_text/qstring_text.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/sms_template_counts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/templates/sms_template_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/settings/templates/sms/sms_segments.h"
#include "presentation/features/settings/templates/template_form_scaffold.h"
#include "presentation/features/settings/templates/trigger_variables_panel.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSmsBodyLines = 4;
constexpr int kSmsCountIconSize = 16;
constexpr int kSmsPreviewRadius = 8;
// The window width that divides the two preview widths: at 600 the content is 520 wide, at 599 it
// is 400.
constexpr int kSmsPreviewNarrowFrom = 600;
constexpr int kSmsPreviewWide = 520;
constexpr int kSmsPreviewNarrow = 400;

// The icon and its text in the error colour when `over`, else muted.
void showSmsCount(
    QLabel *icon, const QString &iconName, QLabel *text, const QString &words, bool over)
{
    // The icon is a pixmap with its colour drawn in, so it has to be drawn again whenever the
    // theme or `over` changes.
    const ui::Theme &theme = ui::theme();
    const QColor color = over ? theme.colors.error : theme.colors.onSurfaceVariant;
    icon->setPixmap(ui::icon(iconName, color, kSmsCountIconSize).pixmap(kSmsCountIconSize));
    text->setText(words);
    setTextColor(text, color);
}

} // namespace

const QStringList &smsTriggerEvents()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The drop-down lists the events in this order.
    static const QStringList events { u"stage_changed"_s, u"quote_sent"_s, u"quote_follow_up"_s,
        u"invoice_sent"_s, u"payment_reminder"_s, u"payment_received"_s, u"contract_sent"_s,
        u"contract_reminder"_s, u"appointment_reminder"_s, u"review_request"_s,
        u"deadline_reminder"_s, u"custom"_s };
    return events;
}

// The order of building matters. The field handlers use `_flow`, which needs the scaffold's save
// bar and so is made after the cards; a handler that ran before then would find no flow. For this
// reason the cards set the first values before they connect the trigger and the switch.
// `showCounts` and `arrange` in turn need the labels and both variable panels.
SmsTemplateFormScreen::SmsTemplateFormScreen(
    state::Scope &scope, std::optional<QString> id, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _id(std::move(id))
    , _state(SmsTemplateFormState::opening(_id))
{
    setObjectName(u"smsTemplateFormScreen"_s);
    const ui::Spacing &spacing = ui::theme().spacing;
    const AppLocalizations l10n = pageTexts(this);

    auto *bannerText = new QLabel(texts::customizeSystemTemplate(l10n));
    bannerText->setWordWrap(true);
    _banner = new GlassAlert(bannerText, QColor(), AlertTone::info);
    _banner->setObjectName(u"smsTemplateSystemBanner"_s);
    // A new template never shows the banner; `fill` shows it when the loaded one is a system
    // template.
    _banner->hide();

    auto *form = new QWidget;
    QVBoxLayout *column = ui::column(form, spacing.lg,
        { _banner, buildDetailsCard(), buildBodyCard(), _inlineVariables = buildVariables(true) });
    column->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    column->setAlignment(Qt::AlignTop);
    _formScroll = new QScrollArea;
    _formScroll->setObjectName(u"smsTemplateFormScroll"_s);
    // The form takes the width of the scroll area, so with the horizontal bar off the long texts
    // wrap instead of running out of sight.
    _formScroll->setWidgetResizable(true);
    _formScroll->setFrameShape(QFrame::NoFrame);
    _formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _formScroll->setWidget(form);

    _side = new QWidget;
    _side->setObjectName(u"smsTemplateSidePane"_s);
    _sideVariables = buildVariables(false);
    QHBoxLayout *sideRow = ui::row(_side, 0, { new ui::Divider(Qt::Vertical) });
    auto *sideColumn = new QWidget;
    QVBoxLayout *sideLines = ui::column(sideColumn, 0, { _sideVariables });
    sideLines->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    sideLines->addStretch(1);
    sideRow->addWidget(sideColumn, 1);

    auto *views = new QWidget;
    QHBoxLayout *row = ui::row(views, 0);
    // Equal stretches halve the width between form and side pane. A hidden side pane takes no room
    // in the layout, which leaves the whole width to the form.
    row->addWidget(_formScroll, 1);
    row->addWidget(_side, 1);

    _scaffold = new TemplateFormScaffold(_id.has_value(), views,
        { .save = [this] { save(); },
            .preview = [this] { preview(); },
            .retry = [this] { load(); } });
    ui::column(this, 0, { _scaffold });
    _flow = new FormSaveFlow(*this, *_scaffold->saveBar(), [this] {
        // Both checks run before they are combined. Written as one `&&` expression, an empty name
        // would skip the body, and its error would be neither set nor cleared.
        const bool name = _name->validate();
        const bool body = !_body->text().trimmed().isEmpty();
        _body->setErrorText(body ? QString() : texts::required(pageTexts(this)));
        return name && body;
    });

    showCounts();
    // The counts are redrawn although the text is the same, because their icons and colours were
    // taken from the previous theme.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { showCounts(); });
    arrange(width());
    // A new template has nothing to load. The timer has the screen as its context, so it does not
    // call a screen destroyed before it fires.
    if (_id) {
        _scaffold->showLoading();
        // After the first paint, so that the loader shows meanwhile.
        QTimer::singleShot(0, this, [this] { load(); });
    }
}

QWidget *SmsTemplateFormScreen::buildDetailsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString required = texts::required(l10n);
    // The backend takes no name of blanks.
    _name = new AppFormField(
        { .label = texts::templateName(l10n), .validator = [required](const QString &text) {
             return text.trimmed().isEmpty() ? required : QString();
         } });
    _name->setObjectName(u"smsTemplateName"_s);
    connect(_name, &ui::TextField::textChanged, this, [this] {
        // `fill` also sets this text, and loading must not count as an edit.
        if (!_filling)
            _flow->markChanged();
    });

    _trigger = new AppDropdownField(l10n, texts::triggerEvent(l10n));
    _trigger->setObjectName(u"smsTemplateTrigger"_s);
    QList<DropdownItem> items;
    for (const QString &event : smsTriggerEvents())
        items.append({ .value = event, .text = texts::triggerEventLabel(l10n, event) });
    _trigger->setItems(items);
    _trigger->setValue(_state.triggerEvent);
    _trigger->setOnChanged([this](const QVariant &value) {
        // An invalid value means no event was chosen; the last one stays, so a save has the
        // earlier event to send.
        if (!value.isValid())
            return;
        _state.triggerEvent = value.toString();
        _trigger->setValue(value);
        // Both panels get the event, the hidden one too, so that it already lists the right
        // variables when a resize brings it into view.
        _sideVariables->setTriggerEvent(_state.triggerEvent);
        _inlineVariables->setTriggerEvent(_state.triggerEvent);
        _flow->markChanged();
    });

    _active = new ui::Switch;
    _active->setObjectName(u"smsTemplateActive"_s);
    _active->setChecked(_state.isActive);
    connect(_active, &ui::Switch::toggled, this, [this](bool on) {
        // The state follows the switch even while the form is being filled; only the mark of a
        // change is left out then.
        _state.isActive = on;
        if (!_filling)
            _flow->markChanged();
    });
    auto *activeRow = new QWidget;
    QHBoxLayout *row = ui::row(activeRow, ui::theme().spacing.md);
    auto *title = new QLabel(texts::active(l10n));
    row->addWidget(title, 1);
    row->addWidget(_active);

    auto *content = new QWidget;
    ui::column(content, ui::theme().spacing.md, { _name, _trigger, activeRow });
    auto *card = new SectionCard(
        { .child = content, .title = texts::templateDetails(l10n), .icon = u"description"_s });
    card->setObjectName(u"smsTemplateDetailsCard"_s);
    return card;
}

QWidget *SmsTemplateFormScreen::buildBodyCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _body = new ui::TextArea(QString(), kSmsBodyLines);
    _body->setObjectName(u"smsTemplateBody"_s);
    _body->setHint(texts::smsBodyHint(l10n));
    _body->setLabelOnFirstLine(true);
    // The filter sees the editor gain focus, from which `insertVariable` knows that the caret is
    // where the user wants it.
    _body->textEdit()->installEventFilter(this);
    connect(_body, &ui::TextArea::textChanged, this, [this] {
        if (!_filling)
            _flow->markChanged();
        // Outside the `_filling` check, since the counts must match a loaded body as well as a
        // typed one.
        showCounts();
    });

    _charactersIcon = new QLabel;
    _characters = new QLabel;
    _characters->setObjectName(u"smsTemplateCharacters"_s);
    _segmentsIcon = new QLabel;
    _segments = new QLabel;
    _segments->setObjectName(u"smsTemplateSegments"_s);
    _alphabet = new QLabel;
    _alphabet->setObjectName(u"smsTemplateAlphabet"_s);
    keepMutedText(_alphabet);
    auto *counts = new QWidget;
    QHBoxLayout *row = ui::row(counts, ui::theme().spacing.xs);
    row->addWidget(_charactersIcon);
    row->addWidget(_characters);
    row->addSpacing(ui::theme().spacing.lg);
    row->addWidget(_segmentsIcon);
    row->addWidget(_segments);
    row->addStretch(1);
    _alphabet->setWordWrap(true);
    _warning = new QLabel;
    _warning->setObjectName(u"smsTemplateSegmentsWarning"_s);
    _warning->setWordWrap(true);
    keepTextColor(_warning, [] { return ui::theme().colors.error; });

    auto *content = new QWidget;
    ui::column(content, ui::theme().spacing.sm, { _body, counts, _alphabet, _warning });
    auto *card
        = new SectionCard({ .child = content, .title = texts::smsBody(l10n), .icon = u"sms"_s });
    card->setObjectName(u"smsTemplateBodyCard"_s);
    return card;
}

// Called twice by the constructor, for the panel within the form and the one in the side pane.
// Both live as long as the screen, and `arrange` merely shows one and hides the other.
TriggerVariablesPanel *SmsTemplateFormScreen::buildVariables(bool inForm)
{
    auto *panel = new TriggerVariablesPanel({ .hint = &texts::clickToInsertSmsVariable,
        .onInsert = [this](const QString &name) { insertVariable(name); },
        .inForm = inForm });
    panel->setObjectName(inForm ? u"smsTemplateInlineVariables"_s : u"smsTemplateSideVariables"_s);
    panel->setTriggerEvent(_state.triggerEvent);
    // The callback holds the bare panel pointer, so the watch is tied to the panel's life and must
    // not outlast it.
    state::keepUntilDestroyed(panel,
        state::watch(_scope, smsTemplateTriggerEventsProvider, panel,
            [panel](const auto &value) { panel->setVariables(value); }));
    return panel;
}

void SmsTemplateFormScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width comes from the event, the size that the screen has just been given.
    arrange(event->size().width());
}

bool SmsTemplateFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Focus is only noted here; the event still goes on to the editor, which needs it to show its
    // caret.
    if (watched == _body->textEdit() && event->type() == QEvent::FocusIn)
        _caretPlaced = true;
    return QWidget::eventFilter(watched, event);
}

void SmsTemplateFormScreen::arrange(int width)
{
    const bool twoColumns = width >= kTwoColumnsFrom;
    // Resizing by dragging brings many widths in a row, and nothing needs to change until one
    // crosses `kTwoColumnsFrom`.
    if (_twoColumns == twoColumns)
        return;
    _twoColumns = twoColumns;
    // Exactly one of the two variable panels is on show: the side one from the limit upwards, the
    // inline one below it.
    _side->setVisible(twoColumns);
    _inlineVariables->setVisible(!twoColumns);
}

void SmsTemplateFormScreen::insertVariable(const QString &name)
{
    QPlainTextEdit *edit = _body->textEdit();
    // This is a copy of the editor's cursor, so moving it does not move the visible caret until
    // `setTextCursor` hands it back.
    QTextCursor cursor = edit->textCursor();
    // An editor that never had focus has its caret at the start, where a variable would land
    // before the text. A loaded body "Dear " therefore gets its first variable at the end.
    if (!_caretPlaced)
        cursor.movePosition(QTextCursor::End);
    // Inserting replaces the selected text, if there is a selection, as typing would.
    cursor.insertText(QString::fromStdString(templatetext::variable(name.toStdString())));
    edit->setTextCursor(cursor);
    // From now on the caret stands behind the inserted variable, and the next one follows it
    // there.
    _caretPlaced = true;
}

void SmsTemplateFormScreen::showCounts()
{
    const AppLocalizations l10n = pageTexts(this);
    // Counts the body as typed, with its variables not yet replaced; the preview counts the
    // rendered text, so the two can differ.
    const SmsLength length = SmsLength::of(_body->text());
    const bool unicode = length.alphabet == SmsLength::Alphabet::Unicode;
    // Agrees with `isSplit`: 160 GSM units are one segment and not over, 161 are two and over. One
    // emoji changes the limit for the whole text: 80 plain letters fit in one GSM message, but
    // with an emoji they are 82 UTF-16 units, over 70 and thus two segments.
    const bool over = length.units > length.singleLimit();
    showSmsCount(_charactersIcon, u"straighten"_s, _characters,
        texts::smsCharacterCount(l10n, length.units), over);
    showSmsCount(_segmentsIcon, u"sms"_s, _segments, texts::smsSegmentCount(l10n, length.segments),
        length.isSplit());
    _alphabet->setText(unicode ? texts::smsAlphabetUnicode(l10n) : texts::smsAlphabetGsm(l10n));
    // The words are set even when the warning stays hidden, so they already fit the alphabet when
    // it appears.
    _warning->setText(
        unicode ? texts::smsUnicodeSegmentsWarning(l10n) : texts::smsMultipleSegmentsWarning(l10n));
    _warning->setVisible(over);
}

void SmsTemplateFormScreen::load()
{
    // The constructor already shows the loader before the first load, but a retry comes from the
    // failure view and needs it again.
    _scaffold->showLoading();
    // Needs an id. The constructor loads only when there is one, and the retry belongs to a load
    // that failed.
    const QString id = *_id;
    runForOwner(
        this, [this, self = QPointer<SmsTemplateFormScreen>(this), id]() -> QCoro::Task<void> {
            try {
                auto reading = readProviderFuture(_scope, smsTemplateByIdProvider(id));
                const SmsTemplate found = co_await std::move(reading);
                // The screen may have been destroyed during the wait, and `this` would then
                // dangle; `self` turns null in that case.
                if (!self)
                    co_return;
                fill(found);
                // Comes after `fill`, so that the form does not appear with empty fields first.
                _scaffold->showForm();
            } catch (...) {
                // A failure, in reading or in filling, leaves the form unshown, so empty fields
                // cannot be saved over the template.
                if (self)
                    _scaffold->showLoadFailure(std::current_exception());
            }
        });
}

void SmsTemplateFormScreen::fill(const SmsTemplate &found)
{
    // The state is replaced first because everything below reads from it, not from `found`.
    _state = _state.withLoaded(found);
    // What the template holds fills the form; it is no change of the user's.
    _filling = true;
    _name->setText(_state.name);
    _body->setText(_state.body);
    _trigger->setValue(_state.triggerEvent);
    _active->setChecked(_state.isActive);
    _filling = false;
    // The panels are told directly, without relying on the drop-down to report a value set by
    // code.
    _sideVariables->setTriggerEvent(_state.triggerEvent);
    _inlineVariables->setTriggerEvent(_state.triggerEvent);
    _banner->setVisible(_state.isSystem);
    showCounts();
}

void SmsTemplateFormScreen::save()
{
    // A refusal here ends the save before anything is read or sent.
    if (!_flow->begin())
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The values are copied now, so what the user types during the request does not alter what is
    // sent.
    const SmsTemplateFields fields { _name->text(), _body->text(), _state.triggerEvent,
        _state.isActive };
    // `updates` decides between updating and creating, not the id alone. An empty `updated` means
    // create, and the success message below is chosen by the same value, so it matches the call
    // made.
    const std::optional<SmsTemplate> updated
        = _state.updates(_id) ? _state.loaded : std::optional<SmsTemplate>();
    const QString saved = updated ? texts::templateUpdated(l10n) : texts::templateCreated(l10n);
    runAction(this,
        [&scope = _scope, updated, fields]() -> QCoro::Task<void> {
            // The action captures the scope and copies of the values but not the screen, so it
            // reads no fields while it runs. An update passes the template's values as loaded
            // along with the new ones.
            const auto store = scope.notifier(smsTemplateProvider);
            if (updated)
                co_await store->updateTemplate(updated->id, fields,
                    { updated->name, updated->body, updated->triggerEvent, updated->isActive });
            else
                co_await store->createTemplate(fields);
        },
        { .done =
                [this, saved] {
                    // The message is given the window rather than this screen, which is about to
                    // be left.
                    SnackBarHelper::showSuccess(window(), saved);
                    _flow->saved(true, locationOf(routeids::smsTemplates));
                },
            .failed = [this](std::exception_ptr) { _flow->refused(); } });
}

void SmsTemplateFormScreen::preview()
{
    // Takes the body and event as they stand, unsaved. The save flow is not involved, so an empty
    // body can be previewed too.
    const SmsPreviewText text { _body->text(), _state.triggerEvent };
    runForOwner(
        this, [this, self = QPointer<SmsTemplateFormScreen>(this), text]() -> QCoro::Task<void> {
            const auto store = _scope.notifier(smsTemplateProvider);
            const std::optional<nlohmann::ordered_json> rendered
                = co_await store->previewTemplate(text);
            // Without a rendering there is nothing to show, and no dialog opens.
            if (!self || !rendered)
                co_return;
            const AppLocalizations l10n = pageTexts(this);
            // The type is checked before reading, because `get` throws on a value that is not a
            // string. A missing or unfit body gives an empty message with 0 units and 0 segments.
            const QString body = rendered->contains("body") && (*rendered)["body"].is_string()
                ? QString::fromStdString((*rendered)["body"].get<std::string>())
                : QString();
            auto *dialog = new ui::Dialog(texts::previewTemplate(l10n), window());
            dialog->setObjectName(u"smsTemplatePreviewDialog"_s);
            // `show` does not wait for the dialog to close, so the dialog deletes itself then;
            // otherwise each preview would leave one behind until the window goes.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            auto *message = new QLabel(body);
            message->setObjectName(u"smsTemplatePreviewBody"_s);
            // A label left to itself would take a message with tags such as "<b>" for rich text
            // and hide them; the recipient's text must appear character for character.
            message->setTextFormat(Qt::PlainText);
            message->setWordWrap(true);
            message->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto *box = new ui::SurfaceFrame;
            const ui::Theme &theme = ui::theme();
            box->setColors(theme.colors.surfaceContainerHighest, theme.colors.outlineVariant);
            box->setRadius(kSmsPreviewRadius);
            ui::column(box, 0, { message })
                ->setContentsMargins(
                    theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
            // Measured after the variables were rendered: a value with a character outside the GSM
            // alphabet can turn a GSM template into a Unicode message and lower its limit from 160
            // to 70.
            const SmsLength length = SmsLength::of(body);
            auto *counts = new QLabel(texts::smsPreviewCounts(l10n, length.units, length.segments));
            counts->setObjectName(u"smsTemplatePreviewCounts"_s);
            if (length.units > length.singleLimit())
                keepTextColor(counts, [] { return ui::theme().colors.error; });
            else
                keepMutedText(counts);
            auto *content = new QWidget;
            // The fixed width gives the wrapped message a definite line length, so a long text
            // grows downwards and not sideways.
            content->setFixedWidth(
                window()->width() >= kSmsPreviewNarrowFrom ? kSmsPreviewWide : kSmsPreviewNarrow);
            ui::column(content, theme.spacing.md, { box, counts });
            dialog->contentLayout()->addWidget(content);
            dialog
                ->addAction(
                    texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Accepted)
                ->setObjectName(u"smsTemplatePreviewClose"_s);
            dialog->show();
        });
}
