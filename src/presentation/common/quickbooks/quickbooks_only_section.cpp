/*
 * Builds a titled, scrolling list of QuickBooks documents and runs their imports. A row's button
 * calls `importRow`, which marks the document's id in `_importing`, redraws the list, awaits the
 * import and then clears the mark and redraws. The rows are fixed at construction, so an imported
 * document stays listed until the owner builds a new section.
 */
#include "presentation/common/quickbooks/quickbooks_only_section.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/quickbooks/quickbooks_document_import.h"
#include "presentation/common/quickbooks/quickbooks_document_row.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQbOnlyListHeight = 240;

} // namespace

QbOnlySection::QbOnlySection(state::Scope &scope, QString projectId, QList<QbOnlyRow> rows,
    std::function<QString(double)> money, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _rows(std::move(rows))
    , _money(std::move(money))
{
    setObjectName(u"qbOnlySection"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without rows the widget hides and returns before the list is made, so `_list` stays null.
    if (_rows.isEmpty()) {
        hide();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const QColor amber = qbToneColor(QbTone::warning);
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"cloud_download"_s, readableAccent(amber), 16).pixmap(16, 16));
    header->addWidget(icon);
    auto *title = new QLabel(texts::qbOnlyTitle(l10n));
    title->setObjectName(u"qbOnlyTitle"_s);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    keepAccentText(title, amber);
    header->addWidget(title, 1);
    layout->addLayout(header);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"qbOnlyList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setMaximumHeight(kQbOnlyListHeight);
    auto *content = new QWidget;
    _list = new QVBoxLayout(content);
    _list->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    renderRows();
}

// Rebuilds the whole list from `_rows` and `_importing`; call it after each change to
// `_importing`, since the row widgets get their importing flag only when made.
void QbOnlySection::renderRows()
{
    while (QLayoutItem *item = _list->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, so the widget goes separately. It must
        // be `deleteLater`: the click that starts an import gets here from a callback of the very
        // row being removed.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The right is looked up at each redraw; without it the rows get a null callback instead of an
    // import.
    const bool mayImport = signedInMay(_scope, u"integrations.manage_quickbooks"_s);
    for (const QbOnlyRow &row : _rows)
        _list->addWidget(new QbDocRow(_scope, row, _money, _importing.contains(row.quickbooksId),
            mayImport ? std::function<void()>([this, row] { importRow(row); }) : nullptr,
            _list->parentWidget()));
    _list->addStretch();
}

void QbOnlySection::importRow(const QbOnlyRow &row)
{
    // The id alone identifies a running import, so a second call for the same document does
    // nothing.
    if (_importing.contains(row.quickbooksId))
        return;
    _importing.insert(row.quickbooksId);
    renderRows();
    QPointer<QbOnlySection> self(this);
    runForOwner(this, [this, self, row]() -> QCoro::Task<void> {
        auto importing = importQbDocument(self.data(), _scope, _projectId, row);
        co_await std::move(importing);
        // The section can be destroyed while the import runs; its members may be touched after the
        // await only once this guard has passed.
        if (!self)
            co_return;
        _importing.remove(row.quickbooksId);
        renderRows();
    });
}
