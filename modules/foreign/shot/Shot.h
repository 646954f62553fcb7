#pragma once
// What the screenshot runs of the foreign-reporting pages share: a demo
// client opened from the client list, a page turned to and pictured, a
// dialog pictured while it is up and closed with Cancel.

#include <QString>

#include <functional>

class QWidget;
class TQoformInfo;

namespace Shot {

void Say(const QString& text);
// The client opened from the client list as the preparer opens it; false
// (said) when it did not open in the program.
bool OpenClient(const QString& clientFile, int program);
bool SavePicture(QWidget* widget, const QString& file);
// Turns to the page of the descriptor and pictures it.
bool PicturePage(TQoformInfo* descriptor, const QString& file);
// Runs open, which shows a dialog modally; the dialog is pictured while it
// is up and closed with Cancel.
bool PictureDialog(const QString& file, const std::function<void()>& open);
// Runs open, which shows a dialog modally; use acts in it while it is up,
// then it is pictured and closed with Cancel.
bool PictureDialogInUse(const QString& file, const std::function<void()>& open,
                        const std::function<void(QWidget* dialog)>& use);
// Runs act; the first message box it shows is pictured and answered OK.
bool PictureMessage(const QString& file, const std::function<void()>& act);

}  // namespace Shot
