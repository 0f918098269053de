#pragma once

#include "data/models/files/company_files.h"
#include "presentation/features/company/screens/files/company_files_filter.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

class CompanyFileActions;
class HolderArea;
class QLabel;
class QScrollArea;
class SearchField;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Chip;
class FloatingActionButton;
class IconButton;
} // namespace ui

/// Every file the company keeps: its own assets and the files of its projects, narrowed by a
/// search text, a file type and a date, with the size and count of what is listed. Files are
/// uploaded by picker or by dropping them on the page.
class CompanyFilesScreen : public QWidget {
    Q_OBJECT
public:
    /// An empty `companyId` stands for the signed-in user's company.
    CompanyFilesScreen(state::Scope &scope, QString companyId, QWidget *parent = nullptr);

    [[nodiscard]] QString companyIdInUse() const;
    [[nodiscard]] CompanyFileActions *actions() const { return _actions; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The search bar over the listing of `files`; the area's content while files are listed.
    QWidget *buildListing(const CompanyFilesResponse &files);
    QWidget *buildSearchBar();
    ui::Chip *addChip(QWidget *row, const QString &icon, const QString &objectName);
    void render();
    [[nodiscard]] CompanyFilesResponse filtered(const CompanyFilesResponse &files) const;
    void showListing(const CompanyFilesResponse &files);
    void refresh();
    void selectType(FileTypeFilter type);
    void selectDate(DateFilter date);
    void markChips();
    void placeUploadButton();
    void retranslate();
    void retranslateSearchBar();

    state::Scope &_scope;
    QString _companyId;
    CompanyFilesFilters _filters;
    state::AsyncValue<CompanyFilesResponse> _current;
    CompanyFileActions *_actions;
    QLabel *_title;
    ui::IconButton *_refresh;
    HolderArea *_area;
    // The listing's parts while the area shows it.
    SearchField *_search = nullptr;
    QList<ui::Chip *> _typeChips;
    QList<ui::Chip *> _dateChips;
    QScrollArea *_scroll = nullptr;
    ui::FloatingActionButton *_upload;
    state::Subscription _files;
    // Keeps the upload and delete holder alive while the page is open.
    state::Subscription _media;
};
