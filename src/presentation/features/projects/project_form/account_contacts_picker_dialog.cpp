/*
 * Asks which contacts of one account to add and hands them back as the result of a coroutine. The
 * checklist watches the account's contacts, draws a box for each and keeps the ticks by id, apart
 * from the loaded list, so that they outlast a reload. Both the Add button and the answer depend
 * on chosen(), which counts a tick only while its contact is loaded.
 */
#include "presentation/features/projects/project_form/account_contacts_picker_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/contacts_notifiers.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_form/project_form_values.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Differs from QDialog's Rejected (0) and Accepted (1), so only the Add action yields contacts.
constexpr int kAdded = 10;

// Joins the job title and one number, taking the cell only when no phone is set: title "Buyer"
// with just a cell 555 gives "Buyer · 555". With neither part the result is empty, and the
// checklist then adds no second line.
QString contactSubtitle(const Contact &contact)
{
    QStringList parts;
    if (contact.title && !contact.title->isEmpty())
        parts.append(*contact.title);
    const std::optional<QString> phone = contact.phone ? contact.phone : contact.cell;
    if (phone && !phone->isEmpty())
        parts.append(*phone);
    return parts.join(u" · "_s);
}

/// The list of the account's contacts with their boxes; it keeps the last contacts loaded.
class ContactChecklist : public QWidget {
public:
    // The button belongs to the dialog and is only switched on and off here. The scope is captured
    // by reference for watching and retrying, so it must outlive this widget.
    ContactChecklist(state::Scope &scope, const QString &accountId, ui::Button *add)
        : _add(add)
        , _area(new HolderArea(u"accountContacts"_s))
    {
        setMinimumWidth(420);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        _area->setCompact(true);
        _area->setEmpty({ .title = texts::noItemsFound(pageTexts(add)), .compact = true });
        layout->addWidget(_area);
        _contacts = state::watch(scope, accountContactsProvider(accountId), this,
            [this, &scope, accountId](const state::AsyncValue<QList<Contact>> &value) {
                const auto retry
                    = [&scope, accountId] { scope.invalidate(accountContactsProvider(accountId)); };
                // Has to come before the two steps below: showing the content calls checklist(),
                // which fills _loaded, and the button's state is worked out from _loaded.
                _area->show<QList<Contact>>(
                    value, retry, [](const QList<Contact> &contacts) { return contacts.isEmpty(); },
                    [this](const QList<Contact> &contacts) { return checklist(contacts); });
                // Only the contacts shown can be added.
                if (_area->shown() != HolderArea::Shown::content)
                    _loaded.clear();
                _add->setEnabled(!chosen().isEmpty());
            });
    }

    // Walks the loaded list and not the ticks, which gives list order and skips ids that have
    // gone: with A, B, C loaded and C, A, X ticked it returns A, C.
    [[nodiscard]] QList<Contact> chosen() const
    {
        QList<Contact> picked;
        for (const Contact &contact : _loaded) {
            if (_selection.contains(contact.id))
                picked.append(contact);
        }
        return picked;
    }

private:
    QWidget *checklist(const QList<Contact> &contacts)
    {
        _loaded = contacts;
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        for (const Contact &contact : contacts) {
            auto *box = new ui::Checkbox(accountContactName(contact));
            box->setObjectName(u"accountContact_"_s + contact.id);
            box->setToolTip(contactSubtitle(contact));
            // Restores the tick after a reload. Done before the connection below, so that it
            // doesn't run the handler meant for the user's clicks.
            box->setChecked(_selection.contains(contact.id));
            const QString id = contact.id;
            QObject::connect(box, &QAbstractButton::toggled, this, [this, id](bool on) {
                if (on)
                    _selection.insert(id);
                else
                    _selection.remove(id);
                _add->setEnabled(!chosen().isEmpty());
            });
            column->addWidget(box);
            const QString subtitle = contactSubtitle(contact);
            if (!subtitle.isEmpty()) {
                auto *line = new QLabel(subtitle);
                line->setContentsMargins(ui::theme().spacing.xxl, 0, 0, ui::theme().spacing.xs);
                column->addWidget(line);
            }
        }
        return list;
    }

    ui::Button *_add;
    HolderArea *_area;
    QList<Contact> _loaded;
    // May hold ids that are no longer loaded; chosen() filters them out.
    QSet<QString> _selection;
    // Declared last and so destroyed first, while the fields its callback uses still exist.
    state::Subscription _contacts;
};

} // namespace

// The account id is taken by value so that it lives in the coroutine's frame across the wait; the
// scope is a reference and must stay alive until the answer comes.
QCoro::Task<QList<Contact>> pickAccountContacts(
    QWidget *context, state::Scope &scope, QString accountId)
{
    if (!context)
        co_return {};
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::accountContacts(l10n), context->window());
    dialog->setObjectName(u"accountContactsPicker"_s);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0);
    ui::Button *add = dialog->addAction(texts::add(l10n), ui::Dialog::ActionRole::Primary, kAdded);
    add->setObjectName(u"accountContactsAdd"_s);
    add->setEnabled(false);
    auto *list = new ContactChecklist(scope, accountId, add);
    dialog->contentLayout()->addWidget(list);
    // The answer reads the ticks from the checklist, a child of the dialog, so it has to run while
    // the dialog still exists.
    auto answering = answerOf<QList<Contact>>(dialog.data(), [list](const QDialog &, int result) {
        return result == kAdded ? list->chosen() : QList<Contact>();
    });
    co_return co_await std::move(answering);
}
