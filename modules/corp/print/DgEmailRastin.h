#pragma once
// The corporation's e-mail dialog: the returns of the open client (1120,
// 1120-H, 7004) saved as PDF and sent to the client.
class QWidget;

// Shows the dialog modally; answers its modal result.
int ShowEMailRastin(QWidget* owner);
