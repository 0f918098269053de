#pragma once

#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/features/company/widgets/files/company_file_picker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The kinds of asset an upload names.
enum class CompanyAssetKind { logo, image, document };

/// The file actions of the company files page: upload by picker or by drop, preview or open,
/// and delete of a company asset. Every message appears on `page` while it is shown.
class CompanyFileActions : public QObject {
    Q_OBJECT
public:
    using CompanyIdSource = std::function<QString()>;

    CompanyFileActions(state::Scope &scope, QWidget *page, CompanyIdSource companyId);

    /// The sheet with the three kinds of asset; choosing one closes it and starts the pick.
    void showUploadOptions();
    void pickAndUpload(CompanyAssetKind kind);
    /// Uploads the files one after another; failures are passed over.
    void uploadDropped(QList<DroppedFile> files);
    /// Images open in the preview page, other files outside the application.
    void previewFile(const nlohmann::ordered_json &file);
    void deleteAsset(int mediaId);

    /// "images" for picture extensions, else "documents".
    [[nodiscard]] static QString collectionForDroppedFile(const QString &name);

private:
    void sendDelete(int mediaId);

    state::Scope &_scope;
    QPointer<QWidget> _page;
    CompanyIdSource _companyId;
};
