#include "presentation/features/projects/project_page/customize_cards_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogContentWidth = 400;

/// The list of the dialog: one row per listed card, ticked when shown, dragged to reorder.
class CardChoiceList : public QListWidget {
public:
    CardChoiceList(state::Scope &scope, QList<ProjectDetailCardId> switchedOff)
        : _scope(scope)
        , _switchedOff(std::move(switchedOff))
    {
        setObjectName(u"customizeCardsList"_s);
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setFixedWidth(kDialogContentWidth);
        connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
            if (_filling)
                return;
            const auto card = ProjectDetailCardId(item->data(Qt::UserRole).toInt());
            const bool shown = item->checkState() == Qt::Checked;
            QMetaObject::invokeMethod(
                this,
                [this, card, shown] {
                    if (_scope.read(projectDetailPreferencesProvider).isHidden(card) == shown)
                        _scope.notifier(projectDetailPreferencesProvider)->toggle(card);
                },
                Qt::QueuedConnection);
        });
        connect(model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
                const int to = row > start ? row - 1 : row;
                const QList<ProjectDetailCardId> listed = _listed;
                QMetaObject::invokeMethod(
                    this,
                    [this, start, to, listed] {
                        _scope.notifier(projectDetailPreferencesProvider)
                            ->reorder(start, to, listed);
                        fill();
                    },
                    Qt::QueuedConnection);
            });
        _prefs = state::watch(scope, projectDetailPreferencesProvider, this,
            [this](const ProjectDetailPrefs &) { fill(); });
        fill();
    }

private:
    void fill()
    {
        const ProjectDetailPrefs prefs = _scope.read(projectDetailPreferencesProvider);
        const AppLocalizations l10n = pageTexts(this);
        _filling = true;
        clear();
        _listed = listedCards(prefs, _switchedOff);
        for (ProjectDetailCardId card : _listed) {
            auto *item = new QListWidgetItem(projectDetailCardLabel(l10n, card), this);
            item->setData(Qt::UserRole, int(card));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                | Qt::ItemIsDragEnabled);
            item->setCheckState(prefs.isHidden(card) ? Qt::Unchecked : Qt::Checked);
        }
        setFixedHeight(sizeHintForRow(0) * int(_listed.size()) + 2 * frameWidth());
        _filling = false;
    }

    state::Scope &_scope;
    QList<ProjectDetailCardId> _switchedOff;
    QList<ProjectDetailCardId> _listed;
    bool _filling = false;
    state::Subscription _prefs;
};

} // namespace

QCoro::Task<> customizeProjectCards(
    QWidget *context, state::Scope &scope, QList<ProjectDetailCardId> switchedOff)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::customizeCards(l10n), context->window());
    dialog->setObjectName(u"customizeCardsDialog"_s);
    dialog->contentLayout()->addWidget(new CardChoiceList(scope, std::move(switchedOff)));
    ui::Button *reset
        = dialog->addAction(texts::resetLayout(l10n), ui::Dialog::ActionRole::Secondary);
    reset->setObjectName(u"customizeCardsReset"_s);
    QObject::connect(reset, &ui::Button::clicked, dialog,
        [&scope] { scope.notifier(projectDetailPreferencesProvider)->reset(); });
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"customizeCardsClose"_s);
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    if (dialog)
        dialog->deleteLater();
}
