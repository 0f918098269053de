#include "presentation/features/crm/widgets/quotes_list/quote_project_group_list.h"

#include "l10n/app_localizations.h"
#include "presentation/features/crm/widgets/quotes_list/quote_project_group_view.h"
#include "presentation/features/crm/widgets/quotes_list/quote_project_groups.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteProjectGroupList::QuoteProjectGroupList(const AppLocalizations &l10n,
    const QList<Quote> &quotes, const QHash<QString, QString> &groupStatus,
    const QuoteListFormats &formats, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"quotesCards"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto *groups = new QWidget;
    auto *column = new QVBoxLayout(groups);
    column->setContentsMargins(16, 8, 16, 80);
    column->setSpacing(0);
    for (const QuoteProjectGroup &group : groupQuotesByProject(quotes)) {
        const QString key = group.projectId;
        const std::optional<QString> status
            = groupStatus.contains(key) ? std::optional(groupStatus.value(key)) : std::nullopt;
        auto *view = new QuoteProjectGroupView(l10n, group, status, formats);
        connect(view, &QuoteProjectGroupView::statusChosen, this,
            [this, key](const std::optional<QString> &chosen) { emit statusChosen(key, chosen); });
        connect(
            view, &QuoteProjectGroupView::quoteOpened, this, &QuoteProjectGroupList::quoteOpened);
        connect(view, &QuoteProjectGroupView::quoteMenuRequested, this,
            &QuoteProjectGroupList::quoteMenuRequested);
        connect(view, &QuoteProjectGroupView::quoteDeleteRequested, this,
            &QuoteProjectGroupList::quoteDeleteRequested);
        column->addWidget(view);
    }
    column->addStretch(1);
    setWidget(groups);
}
