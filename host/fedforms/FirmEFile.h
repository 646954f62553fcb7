#pragma once
// The firm's e-file identity, the same for every client and return: the
// EFIN and the ERO's PIN of the host's e-file set-up, kept in the preparers'
// settings file (the PIN in its secrets file). The checks, the writers and
// the print pages of every module read them here.

#include <QString>

// The host application's own e-file set-up (preparers' settings file,
// section "EFile", keys "EFIN" and "PIN"): the firm's, for every client.
QString HostEFIN();
QString HostPIN();
void SetHostEFIN(const QString& efin, const QString& pin);

// The firm's EFIN and ERO PIN, in one place for every return: the host's
// e-file set-up. A client set up before the firm's was kept there held them
// in its own set-up (DmFed's ceEFIN, ceEFEROPIN): while the firm has none,
// that client's stand, so no older entry is lost. A PIN goes with its EFIN:
// never the firm's EFIN with a client's PIN.
QString FirmsOwnEFIN();
QString FirmsOwnPIN();
// The EFIN and PIN the e-file set-up was given become the firm's. Without a
// preparers' settings file (no host application) there is no firm's place:
// the client's set-up, which holds them already, keeps them.
void KeepFirmsOwnEFIN(const QString& efin, const QString& pin);
