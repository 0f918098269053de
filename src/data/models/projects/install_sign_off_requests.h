#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The client's decision on a finished installation, as the sign-off sheet collects it.
struct InstallSignature {
    // "accepted" or "rejected".
    QString acceptanceType;
    QString name;
    std::optional<QString> rejectionReason;
    bool satisfactionConfirmed = false;
    // As the signature pad delivers it.
    QString signature;
};
