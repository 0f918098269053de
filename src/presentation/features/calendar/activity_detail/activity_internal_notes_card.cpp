#include "presentation/features/calendar/activity_detail/activity_internal_notes_card.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

QLabel *noteLine(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void clearNoteRows(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

} // namespace

ActivityInternalNotesCard::ActivityInternalNotesCard(
    state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _list(new QVBoxLayout)
{
    setObjectName(u"activityInternalNotes"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _list->setSpacing(ui::theme().spacing.sm);
    layout->addLayout(_list);
    _field = new ui::TextArea(QString(), 2);
    _field->setObjectName(u"internalNoteField"_s);
    _field->setHint(texts::internalNotePlaceholder(l10n));
    layout->addWidget(_field);
    _add = new ui::Button(texts::addInternalNote(l10n), ui::Button::Variant::Tonal);
    _add->setObjectName(u"internalNoteAdd"_s);
    connect(
        _add, &ui::Button::clicked, this, [this] { runForOwner(this, [this] { return add(); }); });
    layout->addWidget(_add, 0, Qt::AlignRight);
    _notes = state::watch(scope, activityInternalNotesProvider(_activityId), this,
        [this](const auto &) { render(); });
}

void ActivityInternalNotesCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    clearNoteRows(_list);
    const QList<ActivityInternalNote> notes
        = _scope.read(activityInternalNotesProvider(_activityId)).valueOr({});
    if (notes.isEmpty()) {
        QLabel *none = noteLine(texts::noInternalNotesYet(l10n));
        keepMutedText(none);
        _list->addWidget(none);
    }
    for (const ActivityInternalNote &note : notes) {
        auto *row = new QWidget;
        row->setObjectName(u"internalNote_"_s + note.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *words = new QVBoxLayout;
        QLabel *author = noteLine(note.authorName.value_or(QString()));
        keepMutedText(author);
        words->addWidget(author);
        words->addWidget(noteLine(note.body.value_or(QString())));
        line->addLayout(words, 1);
        if (note.canDelete) {
            auto *remove = new ui::IconButton(u"delete_outline"_s);
            remove->setObjectName(u"internalNoteDelete_"_s + note.id);
            remove->setToolTip(texts::deleteNoteTitle(l10n));
            const QString id = note.id;
            connect(remove, &ui::IconButton::clicked, this,
                [this, id] { runForOwner(this, [this, id] { return this->remove(id); }); });
            line->addWidget(remove);
        }
        _list->addWidget(row);
    }
}

QCoro::Task<> ActivityInternalNotesCard::add()
{
    const QString body = _field->text().trimmed();
    if (body.isEmpty())
        co_return;
    _add->setEnabled(false);
    runActivityAction(this, _scope,
        [id = _activityId, body](
            ActivityActionsNotifier &actions) { return actions.createInternalNote(id, body); },
        { .done =
                [this] {
                    _add->setEnabled(true);
                    _field->setText(QString());
                },
            .failed = [this](std::exception_ptr) { _add->setEnabled(true); } });
    co_return;
}

QCoro::Task<> ActivityInternalNotesCard::remove(QString noteId)
{
    QPointer<ActivityInternalNotesCard> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deleteNoteTitle(l10n),
            texts::deleteNoteMessage(l10n), ConfirmationDialog::deleteOptions(this));
    if (confirmed != true || !self)
        co_return;
    runActivityAction(this, _scope, [id = _activityId, noteId](ActivityActionsNotifier &actions) {
        return actions.deleteInternalNote(id, noteId);
    });
}
