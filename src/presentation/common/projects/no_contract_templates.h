#pragma once

class QWidget;

/// Tells that the company has no contract template yet, where templates are made, and offers
/// to go there.
void showNoContractTemplates(QWidget *context);
