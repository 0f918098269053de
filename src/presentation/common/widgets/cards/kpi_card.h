#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

enum class KpiCardLayout { row, column };

struct KpiCardOptions {
    QString icon;
    QString label;
    QString value;
    QString subtitle;
    QColor color;
    KpiCardLayout layout = KpiCardLayout::column;
    bool iconBackground = true;
    bool colorValue = false;
};

/// Columns of the KPI grids.
struct AppKpiGrid {
    [[nodiscard]] static int crossAxisCount(bool isWide) { return isWide ? 4 : 2; }
};

/// One key figure: an icon, a label and an already formatted value; a row when it has room.
class KpiCard : public QWidget {
    Q_OBJECT
public:
    explicit KpiCard(KpiCardOptions options, QWidget *parent = nullptr);

    /// Whether the card draws its row form at the width it has now.
    [[nodiscard]] bool showsRowForm() const { return _rowForm; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    /// Builds the figures again in the colours of a new theme.
    void changeEvent(QEvent *event) override;

private:
    void rebuild(bool rowForm);
    QWidget *iconBox(bool rowForm) const;

    KpiCardOptions _options;
    bool _rowForm = false;
    QWidget *_content = nullptr;
};
