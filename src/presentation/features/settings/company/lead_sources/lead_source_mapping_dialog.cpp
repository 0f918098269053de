/*
 * Loads the last submission of a lead source, then lets the user type which form field fills each
 * lead field. The constructor shows a loader and starts load(), which hands what it read to
 * showContent() to build the page and the text fields in _entries. save() reads those fields back,
 * sends the map through the manager and closes the dialog on success. _loading, _sampleLoaded and
 * _saving decide which buttons work, so a change to them is followed by enableActions().
 */
#include "presentation/features/settings/company/lead_sources/lead_source_mapping_dialog.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/settings/company/lead_sources/lead_source_field_map.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMappingDialogWidth = 420;
// A submission with 35 fields shows its first 20 names as chips; the entries to fill in are not
// limited by this.
constexpr int kSampleChipLimit = 20;

// A rounded box in the highest surface colour around `content`.
QWidget *mappingNoteBox(QWidget *content)
{
    auto *box = new ui::Card(ui::Card::Variant::Filled);
    box->contentLayout()->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    box->contentLayout()->addWidget(content, 1);
    return box;
}

QLabel *mappingSmallText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

LeadSourceMappingDialog::LeadSourceMappingDialog(
    state::Scope &scope, LeadSource source, QWidget *parent)
    : ui::Dialog(texts::leadSourceFieldMapping(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _source(std::move(source))
    , _body(new QStackedWidget)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"leadSourceMappingDialog"_s);
    // The first page of a stacked widget is current at once, so the loader shows until
    // showContent() switches pages.
    _body->addWidget(new AppLoader(32));
    contentLayout()->addWidget(_body, 1);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, kMappingCancelled);
    _cancel->setObjectName(u"leadSourceMappingCancel"_s);
    // Save gets no result code, unlike Cancel: its click starts a write, and the dialog has to
    // stay open until that has ended.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"leadSourceMappingSave"_s);
    connect(_save, &ui::Button::clicked, this, [this] { save(); });
    // Both buttons must exist before this call, and load() starts after it because it uses them
    // too.
    enableActions();
    runForOwner(this, [this] { return load(); });
}

// On an overlay of 1000 by 800, with a natural height of 300, the dialog is 468 by 480 at 266,
// 160. On one of 400 by 500 it is 384 by 452 at 8, 24, so a margin stays on each side.
QRect LeadSourceMappingDialog::surfaceGeometry(const QSize &overlay) const
{
    const QRect natural = ui::Dialog::surfaceGeometry(overlay);
    const int width = std::min(kMappingDialogWidth + 48, overlay.width() - 16);
    const int height = std::min(overlay.height() - 48, std::max(natural.height(), 480));
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

QCoro::Task<> LeadSourceMappingDialog::load()
{
    QPointer<LeadSourceMappingDialog> self(this);
    std::optional<LeadSourceSample> sample;
    try {
        auto reading = readProviderFuture(_scope, leadSourceSampleProvider(_source.id));
        sample = co_await std::move(reading);
    } catch (...) {
        // Without the example the dialog shows its no-submission notice and no entries.
        logIgnoredFailure(u"Lead source sample"_s, std::current_exception());
    }
    // The dialog may be gone after the wait, so no member is touched between the wait and this
    // check.
    if (!self)
        co_return;
    // Loading is over after a failure too; _sampleLoaded is then false and keeps Save off.
    _loading = false;
    _sampleLoaded = sample.has_value();
    showContent(sample);
    enableActions();
}

void LeadSourceMappingDialog::showContent(const std::optional<LeadSourceSample> &sample)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(mappingSmallText(texts::leadSourceFieldMappingHelp(l10n)));
    auto *note = new QWidget;
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins({});
    noteRow->addWidget(
        new IconView(u"campaign"_s, 20, ui::theme().colors.primary), 0, Qt::AlignTop);
    auto *noteText = new QLabel(texts::leadSourceAttributionNote(l10n));
    noteText->setWordWrap(true);
    noteRow->addWidget(noteText, 1);
    column->addWidget(mappingNoteBox(note));
    column->addWidget(sampleView(sample));
    // A sample that loaded but is empty gets the notice and still its entries; a failed load gets
    // the notice alone.
    if (sample) {
        for (const auto &[leadField, formField] :
            mappingEntries(sample->mappableFields, _source.fieldMap)) {
            auto *entry = new ui::TextField(leadField);
            entry->setObjectName(u"leadSourceMapping_"_s + leadField);
            entry->setText(formField);
            column->addWidget(entry);
            // The pointers are borrowed: the content widget owns the fields, and they live as long
            // as the page does.
            _entries.append({ leadField, entry });
        }
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the content follow the width of the view, so that the long texts wrap instead of
    // running out sideways.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    _body->addWidget(scroll);
    // A page added later is not shown by itself; the loader stays behind as the first page.
    _body->setCurrentWidget(scroll);
}

QWidget *LeadSourceMappingDialog::sampleView(const std::optional<LeadSourceSample> &sample) const
{
    if (!sample || sample->isEmpty()) {
        auto *notice = new QLabel(texts::leadSourceNoSample(AppLocalizations::of(this)));
        notice->setObjectName(u"leadSourceNoSample"_s);
        notice->setWordWrap(true);
        return mappingNoteBox(notice);
    }
    auto *chips = new QWidget;
    chips->setObjectName(u"leadSourceSampleFields"_s);
    auto *flow = new ui::FlowLayout(chips, 6);
    for (qsizetype i = 0; i < std::min<qsizetype>(sample->fields.size(), kSampleChipLimit); ++i)
        flow->addWidget(new ui::Chip(sample->fields[i].first));
    return chips;
}

void LeadSourceMappingDialog::enableActions()
{
    _cancel->setEnabled(!_saving);
    _save->setEnabled(!_saving && !_loading && _sampleLoaded);
}

void LeadSourceMappingDialog::save()
{
    if (_saving || !_sampleLoaded)
        return;
    _saving = true;
    enableActions();
    LeadFieldMap typed;
    // The texts are copied before the write starts, so typing during it does not change what is
    // stored.
    for (const auto &[leadField, entry] : _entries)
        typed.append({ leadField, entry->text() });
    LeadSourceUpdate update;
    update.fieldMap = fieldMapToSave(typed);
    const auto manager = _scope.notifier(leadSourcesManagerProvider);
    runAction(this, [manager, id = _source.id, update] { return manager->update(id, update); },
        { .done =
                [this] {
                    // Set before done(), which emits finished, so that a listener there can
                    // already read saved(). _saving stays true, and no second save can start.
                    _saved = true;
                    done(kMappingSaved);
                },
            .failed =
                [this](std::exception_ptr) {
                    // The dialog stays open with the typed texts, so the user can try again or
                    // cancel.
                    _saving = false;
                    enableActions();
                } });
}
