#pragma once

#include <QString>

class QuotePdfCustomizerForm;

/// Loads what the sample page shows of the company: its name and logo from the session (the
/// PDF logo in place of the company's when one is set), then its address, phone and e-mail.
/// Failures leave the sample page without them and are logged only.
void startLoadingCompanyData(QuotePdfCustomizerForm &form);

/// Fetches the picture at `url` (a path on the backend's host, or an http(s) address; the
/// backend's own files with the session) into the sample page; only a reply of status 200
/// replaces what it shows.
void startLoadingLogo(QuotePdfCustomizerForm &form, QString url);
