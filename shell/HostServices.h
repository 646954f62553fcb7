#pragma once
// What the program makes before the host starts and frees after it has shut
// down: the host's application object (unless its library made one), its
// common data module, the federal form modules and the host's own dialog
// classes. The shell and every run of the main window outside it (the
// screenshot runs) start the host the same way, so a module sees the same
// services whichever started it.

#include <QString>

#include <functional>
#include <memory>

class TDmCommon;
class TTaxInterface;

class THostServices {
public:
    THostServices();
    ~THostServices();
    THostServices(const THostServices&) = delete;
    THostServices& operator=(const THostServices&) = delete;

    // Everything the process makes from here on is its owner's only (files
    // 0600, folders 0700) whatever umask the session has: the program's
    // files hold taxpayers' data. The constructor sets it; the program block
    // sets it first thing, before anything is written.
    static void KeepFilesPrivate();

    // The application object, whoever made it.
    TTaxInterface& Api() const;

    // For a run nobody watches (the screenshot runs): what the host would
    // show in a message box goes to say, and every question is answered No.
    void Unattended(const std::function<void(const QString&)>& say) const;

private:
    std::unique_ptr<TTaxInterface> FTaxApi;
    std::unique_ptr<TDmCommon> FDmCommon;
};
