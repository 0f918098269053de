/*
 * Builds an expandable card for one lead source and turns the clicks in it into requests to the
 * lead sources manager. The constructor keeps its own copy of the source and stacks the address,
 * stage picker, switch, mapping and action rows from it. Stage and switch changes go straight to
 * send(), while a new address and deletion pass through confirmThen() first. The mapping row opens
 * a dialog that does its own saving. No row is edited after a write: new values arrive when the
 * list is loaded again.
 */
#include "presentation/features/settings/company/lead_sources/lead_source_card.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "l10n/texts/lead_source_address.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/company/lead_sources/lead_source_mapping_dialog.h"
#include "presentation/features/settings/company/lead_sources/lead_source_stage_picker.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The received count picks the wording and the leads count fills it: with receivedCount 3 and
// leadsCount 0 the line says zero leads, not that nothing was ever received.
QString leadSourceSubtitle(const AppLocalizations &l10n, const LeadSource &source)
{
    return source.receivedCount < 1 ? texts::leadSourceNeverReceived(l10n)
                                    : texts::leadSourceLeadsCount(l10n, source.leadsCount);
}

// The address with a zero-width space every few characters: it has no spaces of its own, and
// would otherwise set the card's width. The copy button copies the address itself.
QString breakableAddress(const QString &address)
{
    constexpr int kChunk = 16;
    QString shown;
    // An address of 40 characters becomes pieces of 16, 16 and 8 with two break points between
    // them; one of 16 or fewer comes back unchanged.
    for (qsizetype i = 0; i < address.size(); i += kChunk) {
        if (i > 0)
            shown += QChar(0x200B);
        shown += address.mid(i, kChunk);
    }
    return shown;
}

// The label is made without a parent; the layout it is added to takes it over.
QLabel *leadSourceHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

// The source is moved into _source first, so everything below reads _source and not the moved-from
// parameter. The row builders depend on that too, as they take no arguments. The scope is held by
// reference and must outlive the card.
LeadSourceCard::LeadSourceCard(state::Scope &scope, LeadSource source, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _scope(scope)
    , _source(std::move(source))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"leadSourceCard_"_s + _source.id);
    _tile = new ui::ExpansionTile(_source.name, leadSourceSubtitle(l10n, _source));
    _tile->header()->setLeadingIcon(_source.isActive ? u"link"_s : u"link_off"_s);
    contentLayout()->setContentsMargins({});
    contentLayout()->addWidget(_tile);
    QVBoxLayout *body = _tile->contentLayout();
    body->setSpacing(ui::theme().spacing.md);
    body->addWidget(endpointRow());
    // The picker looks up its label through the widget passed here; adding it to the body below
    // then moves it into the tile.
    auto *stage = new LeadSourceStagePicker(scope, _source.kanbanStageId, parent);
    connect(stage, &LeadSourceStagePicker::stageChosen, this,
        [this](const std::optional<QString> &stageId) {
            // A chosen stage gives clearStage false and its id; the default column gives
            // clearStage true and no id. The flag is needed because the switch's update below
            // leaves the id unset as well, without meaning the default column.
            const LeadSourceUpdate update { .clearStage = !stageId, .kanbanStageId = stageId };
            // The request holds copies of the id and the update, so it reads nothing from the card
            // when it runs.
            send([id = _source.id, update](LeadSourcesManager &sources) -> QCoro::Task<> {
                auto sending = sources.update(id, update);
                co_await std::move(sending);
            });
        });
    body->addWidget(stage);
    auto *active = new ui::Switch;
    active->setObjectName(u"leadSourceActive"_s);
    // Set before the signal is connected, so that showing the stored state does not send an
    // update.
    active->setChecked(_source.isActive);
    connect(active, &ui::Switch::toggled, this, [this](bool on) {
        LeadSourceUpdate update;
        update.isActive = on;
        send([id = _source.id, update](LeadSourcesManager &sources) -> QCoro::Task<> {
            auto sending = sources.update(id, update);
            co_await std::move(sending);
        });
    });
    body->addWidget(settingsSwitchRow(texts::active(l10n), {}, active));
    body->addWidget(new ui::Divider);
    body->addWidget(mappingRow());
    body->addWidget(actionsRow());
}

QWidget *LeadSourceCard::endpointRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(new QLabel(texts::leadSourceEndpoint(l10n)));
    // The list loader fills in an address the manager still holds, so an empty one here means that
    // neither the backend nor the manager had it.
    if (_source.endpointUrl.isEmpty()) {
        // Made before this session: its address is no longer given; a new one is, below.
        auto *hidden = leadSourceHint(texts::leadSourceEndpointHidden(l10n));
        hidden->setObjectName(u"leadSourceEndpointHidden"_s);
        column->addWidget(hidden);
        return row;
    }
    const ui::Theme &theme = ui::theme();
    auto *box = new ui::Card(ui::Card::Variant::Filled);
    auto *line = new QHBoxLayout;
    box->contentLayout()->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    box->contentLayout()->addLayout(line);
    auto *address = new QLabel(breakableAddress(_source.endpointUrl));
    address->setObjectName(u"leadSourceEndpointUrl"_s);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed-width font comes with a size of its own; this gives it the size of the
    // hint texts.
    mono.setPixelSize(theme.font(theme.text.bodySmall).pixelSize());
    address->setFont(mono);
    address->setWordWrap(true);
    // The address takes all the spare width, and the copy button keeps its own width at the top
    // even when the address wraps over several lines.
    line->addWidget(address, 1);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"leadSourceCopy"_s);
    copy->setToolTip(texts::copy(l10n));
    connect(copy, &ui::IconButton::clicked, this, [this] {
        // The address carries the source's secret: it goes to the clipboard and nowhere else.
        QGuiApplication::clipboard()->setText(_source.endpointUrl);
        SnackBarHelper::show(this, texts::copied(pageTexts(this)));
    });
    line->addWidget(copy, 0, Qt::AlignTop);
    column->addWidget(box);
    column->addWidget(leadSourceHint(texts::leadSourceEndpointHelp(l10n)));
    return row;
}

QWidget *LeadSourceCard::mappingRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new ui::ListTile(
        texts::leadSourceFieldMapping(l10n), texts::leadSourceFieldMappingHelp(l10n));
    row->setObjectName(u"leadSourceMapping"_s);
    row->setLeadingIcon(u"swap_horiz"_s);
    connect(row, &ui::ListTile::clicked, this, &LeadSourceCard::openMapping);
    return row;
}

QWidget *LeadSourceCard::actionsRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->addStretch(1);
    auto *regenerate = new ui::Button(texts::leadSourceRegenerate(l10n), ui::Button::Variant::Text);
    regenerate->setObjectName(u"leadSourceRegenerate"_s);
    regenerate->setIconName(u"refresh"_s);
    connect(regenerate, &ui::Button::clicked, this, [this] {
        // Looked up at the click and not captured when the row was built, so the question uses the
        // texts in force at that moment.
        const AppLocalizations now = pageTexts(this);
        confirmThen(texts::leadSourceRegenerate(now), texts::leadSourceRegenerateWarning(now),
            [id = _source.id](LeadSourcesManager &sources) -> QCoro::Task<> {
                // The manager keeps the address that comes back, and the next load of the list
                // carries it, so the endpoint row can show it in place of the hidden notice.
                auto sending = sources.regenerateToken(id);
                co_await std::move(sending);
            });
    });
    line->addWidget(regenerate);
    auto *remove = new ui::Button(texts::delete_(l10n), ui::Button::Variant::Text);
    remove->setObjectName(u"leadSourceDelete"_s);
    remove->setIconName(u"delete"_s);
    remove->setDestructive(true);
    connect(remove, &ui::Button::clicked, this, [this] {
        const AppLocalizations now = pageTexts(this);
        confirmThen(texts::delete_(now), texts::leadSourceDeleteWarning(now),
            [id = _source.id](LeadSourcesManager &sources) -> QCoro::Task<> {
                auto sending = sources.remove(id);
                co_await std::move(sending);
            });
    });
    line->addWidget(remove);
    return row;
}

// Changes made on the card itself end here, either straight from a control or through
// confirmThen(). The caller supplies just the call to make; the manager is looked up at the moment
// of sending.
void LeadSourceCard::send(LeadSourceRequest request)
{
    // The write's change notice loads the list again; a refusal leaves it as it was.
    const auto manager = _scope.notifier(leadSourcesManagerProvider);
    runAction(this, [manager, request] { return request(*manager); });
}

// Returns before the question is answered; the request waits inside the coroutine. The same action
// text goes into the question and onto its confirm button.
void LeadSourceCard::confirmThen(
    const QString &action, const QString &warning, LeadSourceRequest request)
{
    QPointer<LeadSourceCard> self(this);
    runForOwner(this, [this, self, action, warning, request]() -> QCoro::Task<> {
        ConfirmationDialogOptions options;
        options.confirmLabel = action;
        auto asking = ConfirmationDialog::ask(this, action, warning, options);
        const std::optional<bool> answer = co_await std::move(asking);
        // The card can be destroyed while the question is open, so self is checked before it is
        // used. A missing answer and false both differ from true, and then nothing is sent.
        if (self && answer == true)
            self->send(request);
    });
}

// The dialog belongs to the window and takes its own copy of the source, so it does not go away
// with this card if the list is rebuilt meanwhile. The window would keep it after closing, hence
// the deletion once it has finished. open() returns at once.
void LeadSourceCard::openMapping()
{
    auto *dialog = new LeadSourceMappingDialog(_scope, _source, window());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // A saved map's change notice loads the list again.
    dialog->open();
}
