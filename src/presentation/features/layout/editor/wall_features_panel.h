#pragma once

#include <QWidget>

#include <optional>

class LayoutEditorState;
class QLabel;

namespace layout {
struct BoxPlacement;
}

/// The windows and doors of the current wall, one chip each, the actions that add an opening
/// or an appliance, and the sizes of the selected appliance.
class WallFeaturesPanel : public QWidget {
    Q_OBJECT

public:
    explicit WallFeaturesPanel(LayoutEditorState &state, QWidget *parent = nullptr);

    /// Shows the current wall's openings; hides when no wall is current.
    void refresh();

private:
    void editOpening(const QString &openingId);
    void addAppliance();
    void showApplianceSizes(const layout::BoxPlacement *appliance);
    void resize(const QString &boxId, double widthIn, std::optional<double> depthIn);

    LayoutEditorState &_state;
    QLabel *_title;
    QWidget *_chips;
    QLabel *_applianceTitle;
    QWidget *_sizes;
    QString _shown;
};
