#pragma once

#include "data/models/files/company_files.h"

#include <QWidget>

#include <nlohmann/json_fwd.hpp>

#include <functional>

/// What the rows of the listing do.
struct CompanyFilesSectionActions {
    std::function<void(const nlohmann::ordered_json &file)> open;
    std::function<void(int mediaId)> deleteAsset;
    std::function<void(const QString &projectId)> openProject;
};

/// The filtered listing: the storage summary, the company's assets and the project groups,
/// or the no-results notice when the filters leave nothing.
class CompanyFilesSections : public QWidget {
    Q_OBJECT
public:
    CompanyFilesSections(const CompanyFilesResponse &filtered, CompanyFilesSectionActions actions,
        QWidget *parent = nullptr);

private:
    QWidget *summaryCard(const CompanyFilesResponse &filtered);
    QWidget *sectionHeader(
        const QString &icon, const QString &title, const QString &size, const QString &objectName);
    void addAssets(const CompanyFilesResponse &filtered);
    void addProjects(const CompanyFilesResponse &filtered);
    QWidget *projectHeader(const CompanyProjectFiles &project);

    CompanyFilesSectionActions _actions;
};
