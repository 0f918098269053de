#pragma once

#include "presentation/features/quotes/quote_list/quote_group_heights.h"
#include "presentation/features/quotes/quote_list/quote_list_formats.h"
#include "presentation/features/quotes/quote_list/quote_project_groups.h"

#include <QHash>
#include <QList>
#include <QScrollArea>

#include <memory>
#include <optional>
#include <vector>

class AppLocalizations;
class NearViewBlocks;
class QuoteProjectGroupView;
struct Quote;

/// The quotes list's cards: the quotes grouped by project, one group after the other in a
/// scroll area. Every group's place is known from its measured height, and only the groups
/// near the view are built, so a long list opens and scrolls as fast as a short one. The tab
/// each group shows, by project id, is the owner's to keep.
class QuoteProjectGroupList : public QScrollArea {
    Q_OBJECT
public:
    QuoteProjectGroupList(const AppLocalizations &l10n, const QList<Quote> &quotes,
        const QHash<QString, QString> &groupStatus, const QuoteListFormats &formats,
        QWidget *parent = nullptr);
    ~QuoteProjectGroupList() override;

signals:
    /// A group's tab was tapped: the group's project and the tab's status, none for "All".
    void statusChosen(const QString &projectId, const std::optional<QString> &status);
    void quoteOpened(const Quote &quote);
    void quoteMenuRequested(const Quote &quote, const QPoint &globalPosition);
    void quoteDeleteRequested(const Quote &quote);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct ShownGroup {
        QuoteProjectGroup group;
        std::optional<QString> status;
        QList<const Quote *> visible;
    };

    void layOutGroups();
    void buildNearView();
    [[nodiscard]] QWidget *buildGroup(int index, QWidget *content);
    [[nodiscard]] int groupWidth() const;

    /// The groups point into these.
    const QList<Quote> _quotes;
    AppLocalizations _l10n;
    QuoteListFormats _formats;
    QuoteGroupHeights _heights;
    std::vector<ShownGroup> _groups;
    QWidget *_content = nullptr;
    std::unique_ptr<NearViewBlocks> _blocks;
    int _laidOutWidth = -1;
    bool _idleBuildPending = false;
};
