#pragma once

#include "state/notifier.h"
#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The state of a finished media operation: nothing but "done".
struct CompanyMediaDone {
    bool operator==(const CompanyMediaDone &) const = default;
};

/// Uploads and deletes the company's own media; each success makes the company's file listing
/// load again.
class CompanyMedia final : public state::AsyncNotifier<CompanyMediaDone> {
public:
    explicit CompanyMedia(QString companyId)
        : _companyId(std::move(companyId))
    { }

    QCoro::Task<CompanyMediaDone> build() override;
    /// The stored media record as the backend sent it.
    QCoro::Task<nlohmann::ordered_json> uploadMedia(
        QString collection, QByteArray bytes, QString fileName);
    QCoro::Task<> deleteMedia(int mediaId);

private:
    void finished();
    void failed(std::exception_ptr failure);

    QString _companyId;
};

inline const auto companyMediaProvider
    = state::asyncNotifierProviderFamily<CompanyMedia, QString>();
