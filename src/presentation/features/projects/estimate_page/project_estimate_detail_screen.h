#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class HolderArea;
struct ProjectEstimate;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// One project estimate: its lines and totals, notes and dates, with its actions in the menu
/// (send, accept, export, record a payment, delete) and quick edits of the notes and validity.
class ProjectEstimateDetailScreen : public QWidget {
    Q_OBJECT
public:
    ProjectEstimateDetailScreen(state::Scope &scope, QString estimateId, QWidget *parent = nullptr);

protected:
    /// The cards are painted in the theme's colours: a new theme draws them anew.
    void changeEvent(QEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    QWidget *body(const ProjectEstimate &estimate);
    QWidget *headerCard(const ProjectEstimate &estimate);
    QWidget *linesCard(const ProjectEstimate &estimate);
    QWidget *totalsCard(const ProjectEstimate &estimate);
    QWidget *notesCard(const ProjectEstimate &estimate);
    QWidget *detailsCard(const ProjectEstimate &estimate);
    [[nodiscard]] QString money(const ProjectEstimate &estimate, double amount) const;
    void openMenu();
    void handleAction(const QString &value, const ProjectEstimate &estimate);
    void confirmDelete(const ProjectEstimate &estimate);
    void showPaymentDialog(const ProjectEstimate &estimate);
    void quickEditNotes(const ProjectEstimate &estimate);
    void quickEditValidUntil(const ProjectEstimate &estimate);

    state::Scope &_scope;
    QString _estimateId;
    QLabel *_title = nullptr;
    ui::IconButton *_menu = nullptr;
    HolderArea *_area;
    bool _restylePending = false;
    state::Subscription _estimate;
    state::Subscription _visibility;
};
