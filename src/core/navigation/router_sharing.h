#pragma once

class QWidget;

/// Lets `holder`, shown outside the router's view (a dialog over a page), find the router of
/// the page `opener` is on.
void shareRouterOf(const QWidget *opener, QWidget *holder);
