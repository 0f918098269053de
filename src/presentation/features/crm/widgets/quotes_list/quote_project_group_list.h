#pragma once

#include "presentation/features/crm/widgets/quotes_list/quote_list_formats.h"

#include <QHash>
#include <QList>
#include <QScrollArea>

#include <optional>

class AppLocalizations;
struct Quote;

/// The quotes list's cards: the quotes grouped by project, one group after the other in a
/// scroll area. The tab each group shows, by project id, is the owner's to keep.
class QuoteProjectGroupList : public QScrollArea {
    Q_OBJECT
public:
    QuoteProjectGroupList(const AppLocalizations &l10n, const QList<Quote> &quotes,
        const QHash<QString, QString> &groupStatus, const QuoteListFormats &formats,
        QWidget *parent = nullptr);

signals:
    /// A group's tab was tapped: the group's project and the tab's status, none for "All".
    void statusChosen(const QString &projectId, const std::optional<QString> &status);
    void quoteOpened(const Quote &quote);
    void quoteMenuRequested(const Quote &quote, const QPoint &globalPosition);
    void quoteDeleteRequested(const Quote &quote);
};
