#pragma once

#include "presentation/features/integrations/quickbooks/financial_dashboard/report_tree.h"

#include <QAbstractListModel>
#include <QListView>

#include <functional>

/// The lines of a report, with their amounts as the dashboard writes them.
class ReportLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { AmountTextRole = Qt::UserRole + 1 };

    /// `label` writes a line's label (a total's "Total ..."), `money` its amount.
    ReportLinesModel(QList<reporttree::ReportLine> lines,
        std::function<QString(const reporttree::ReportLine &)> label,
        std::function<QString(double)> money, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] const reporttree::ReportLine &lineAt(int row) const { return _lines.at(row); }
    [[nodiscard]] const QString &labelAt(int row) const { return _labels.at(row); }
    [[nodiscard]] const QString &amountAt(int row) const { return _amounts.at(row); }

private:
    QList<reporttree::ReportLine> _lines;
    QStringList _labels;
    QStringList _amounts;
};

/// A report's lines painted in one list: headings in the accent, rows with their amount on the
/// right (red below zero), totals on a tinted band; each indented by its depth.
class ReportLinesList : public QListView {
    Q_OBJECT
public:
    explicit ReportLinesList(ReportLinesModel *model, QWidget *parent = nullptr);
};
