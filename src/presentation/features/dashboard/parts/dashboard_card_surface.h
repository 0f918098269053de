#pragma once

class QWidget;

/// Paints the rounded, outlined surface of a dashboard card over the whole widget.
void paintDashboardCardSurface(QWidget *card);
