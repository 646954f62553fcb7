#pragma once
// The manager program's page: the preparer's clients, to find, create,
// change, open and delete them. The host shows it whenever the manager is
// the active program.

#include "host/app/PrmFile.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One client of the list, read from its permanent file.
struct TClientRow {
    QString ClientFile;  // folder and base name
    QString Name;        // for a file that cannot be read: why
    QString BaseName;
    QChar ClientType;
    QString EIN;
    int FYEndMonth = 0;
    bool Readable = true;
    // The return of the client's program, where this package has one.
    TReturnFacts Return;
};

// The clients of a folder, by name without regard to case.
std::vector<TClientRow> ReadClients(const QString& folder);

// The files of a client in its folder besides the permanent file: archives
// and loose data files of every year ("ACME24Z", "ACME23Z", "ACME24N") and
// their lock files.
QStringList ClientDataFiles(const QString& clientFile);

// Removes a client's permanent file and all its data files. Raises
// EClientLocked, removing nothing, when another process has the client open,
// and Exception when a file cannot be removed (the permanent file goes last,
// so the client stays listed).
void DeleteClientFiles(const QString& clientFile);

class TfmMainMenu : public TPageForm {
public:
    explicit TfmMainMenu(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TfmMainMenu"); }

    // Reads the client folder again; the selected client stays selected,
    // the list keeps its order and the find box its text.
    void RefreshList();
    int ClientCount() const;
    QTreeWidget* ClientList() const { return lsClients; }
    QLineEdit* FindBox() const { return edFind; }
    // The client files listed (not hidden by the find box), in list order.
    QStringList ShownClientFiles() const;
    QString SelectedClientFile() const;
    void SelectClient(const QString& clientFile);
    // Shows only the clients whose name, client file, type or number holds
    // every word of the text ("" shows all).
    void SetFindText(const QString& text);

    // The commands of the page's buttons.
    void NewClient();
    void OpenSelected();
    // Opens the selected client in the depreciation program, whatever
    // program its client type names.
    void OpenSelectedDepreciation();
    // The name, address, number and year end of the selected client, with
    // the checks of a new client; refuses the client open here.
    void EditSelected();
    // Asks first; refuses a client open here or in another process. The
    // client listed next to it is selected then.
    void DeleteSelected();
    // The list's "Roll Over to Next Year...": asks for next year's client
    // folder and rolls every selected client over into it, then reports
    // each client's outcome. The commands that act on one client wait
    // while several are selected.
    void RollOverSelected();
    // The list's "Advance Dates One Year...": asks for the folder of the
    // copies and makes, in it, a copy of each selected client whose dates
    // are one year on (TTaxInterface::BumpUpClients), then reports each
    // client's outcome.
    void BumpUpSelected();
    // The signed-in preparer's signature settings (TfmPrepSignature).
    void EditSignature();
    // The clients selected and shown, in list order; the current one when
    // none is selected.
    QStringList SelectedClientFiles() const;
    QAction* RolloverAction() const { return acRollover; }
    // Asks for next year's client folder, offering the one suggested (empty
    // when there is none to offer); empty cancels. A folder dialog unless
    // replaced (tests).
    std::function<QString(const QString& suggested)> AskRolloverFolder;
    // Asks for the folder of the date bump-up's copies, as AskRolloverFolder.
    std::function<QString(const QString& suggested)> AskBumpUpFolder;

    void PageTurn(QObject* sender) override;
    bool PageKeyDown(QKeyEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The column and direction the preparer sorted by last, kept in the
    // preparer's settings.
    void RestoreSortOrder();
    void KeepSortOrder(int column, Qt::SortOrder order) const;
    void UpdateButtons();
    void ApplyFilter();
    QList<QTreeWidgetItem*> ShownItems() const;
    QTreeWidgetItem* SelectedItem() const;
    // Program 0: the program of the client's type.
    void OpenSelectedIn(int program);
    bool RefuseOpenClient(const QString& clientFile, const QString& name, const QString& doing);

    QLabel* lbPreparer;
    QLabel* lbCount;
    QLineEdit* edFind;
    QTreeWidget* lsClients;
    QPushButton* btNew;
    QPushButton* btOpen;
    QPushButton* btDepreciation;
    QPushButton* btEdit;
    QPushButton* btDelete;
    QPushButton* btSignature;
    QAction* acDepreciation;
    QAction* acRollover;
    QAction* acBumpUp;
};
