#pragma once

#include "features/layout/domain/design_guidelines.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

/// Where a tapped finding takes the editor: its wall or run side and its first box.
struct FindingPlace {
    std::optional<QString> areaId;
    std::optional<QString> boxId;
};

/// Every design check finding of a drawing, the serious ones first, each with its sentence and
/// the guideline it measures against. The checks only advise: nothing here blocks saving.
class GuidelinesSheet : public QWidget {
    Q_OBJECT

public:
    GuidelinesSheet(const layout::LayoutDocument &doc, const QHash<QString, QString> &skuByItemId,
        QList<layout::GuidelineFinding> findings, QWidget *parent = nullptr);

    /// Opens the sheet over `context`; the place of the tapped finding, or none.
    static QCoro::Task<std::optional<FindingPlace>> ask(QWidget *context,
        layout::LayoutDocument doc, QHash<QString, QString> skuByItemId,
        QList<layout::GuidelineFinding> findings);

    /// The findings in the order shown: warnings, then advice, each in the checks' order.
    static QList<layout::GuidelineFinding> ordered(QList<layout::GuidelineFinding> findings);

signals:
    void chosen(const FindingPlace &place);

private:
    QWidget *entry(int index, const QString &icon, const QColor &color, const QString &title,
        const QString &subtitle);
};
