#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// A part of the workspace that a company can switch off, with the routes that belong to it.
struct CompanyModule {
    QString key;
    QStringList routes;
};

/// The company's module switches and the routes and project page cards they hide.
class CompanyModules {
public:
    CompanyModules() = delete;

    /// In the order the company module settings list them.
    static const QList<CompanyModule> &modules();
    /// Route path to module key, by exact path.
    static const QHash<QString, QString> &routeToKey();
    /// The switch key of a project page card.
    static QString projectCardKey(const QString &cardName);
};
