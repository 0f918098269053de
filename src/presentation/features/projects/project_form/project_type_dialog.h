#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

/// A company type's name, icon key and colour key.
struct ProjectTypeLook {
    QString name;
    std::optional<QString> icon;
    QString color;

    bool operator==(const ProjectTypeLook &) const = default;
};

/// Asks for a type's name, colour and icon with a preview; none when cancelled. A colour or
/// icon key the tables do not offer is kept unless another one is chosen.
QCoro::Task<std::optional<ProjectTypeLook>> askProjectTypeLook(
    QWidget *context, AppLocalizations l10n, ProjectTypeLook initial, bool editing);
