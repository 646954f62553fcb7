#pragma once
// The client bill: the preparer's fees for a client (a description and a fee
// a line), kept in the client's bill file, an entry of the client's archive
// of the year ("<client file><yy>.Bill") written as soon as the preparer keeps
// a change; printed with the return as the page "Client Bill" when the
// return's bill box asks for it; carried into next year's folder at rollover
// with its lines, to be billed again.
//
// A module hands the bill the client's name lines when it prepares its print
// list (TBillingReturnValues::SetNameInfo), then asks for the bill
// (TFDmBill::PrintPrepareBill with its bill box); its menu opens the bill
// dialog (TFmDgClientBill) over the same box.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ICalcElement;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TControlledDataModule;
class TmetafileSupp;

// The client's name and address as the return being printed has them.
class TBillingReturnValues {
public:
    static void SetNameInfo(const QString& name, const QString& name2, const QString& address,
                            const QString& cityLine, const QString& phone);
    // The name lines of the bill, blank ones left out.
    static QStringList NameLines();
    static QString Phone();
};

struct TBillLine {
    QString Description;
    qint64 Fee = 0;  // cents
    bool operator==(const TBillLine&) const = default;
};

class TFDmBill {
public:
    std::vector<TBillLine> Lines;

    qint64 Total() const;

    // The open client's bill file: its entry in the client's archive; ""
    // when no client is open.
    static QString BillEntry();
    // Reads the client's bill; no file is an empty bill. A file that cannot
    // be read raises Exception naming it.
    void Load();
    // Writes the client's bill file; a failure raises Exception naming the
    // archive and why, and leaves the earlier bill as it was.
    void Save() const;

    // "1,234.50"; "" for nothing.
    static QString FormatFee(qint64 cents);
    // Reads "1,234.5", "$1234.50", "-20" as cents; false for no amount.
    static bool ParseFee(const QString& text, qint64& cents);

    // A function that draws on the bill's last page after its text.
    using TDrawBill = std::function<void(TmetafileSupp& document)>;

    // The bill as pages of the statement grid: the firm's letterhead, the
    // date, the client, the lines and their total.
    std::shared_ptr<TmetafileSupp> PrintPages(const TDrawBill& draw = {}) const;
    // When the bill box is checked, the client's bill goes into the form list
    // being built as "Client Bill" pages (when addToList). A bill that
    // cannot be read is reported and left out; the return prints without it.
    // Answers the pages made.
    static int PrintPrepareBill(TControlledDataModule* dataModule, const ICalcElement* wanted,
                                const TDrawBill& draw, bool addToList);

    // Rollover: the open client's bill, lines and all, goes into the
    // client's archive of next year in the folder. Nothing when the client
    // has no bill. Raises Exception when it cannot be written.
    static void RolloverBillFile(const QString& folder);
};

// The bill dialog: the client's lines (a description and a fee each) with
// their total, and the return's box for a bill printed with it. OK keeps the
// bill (saved with the client at once) and the box; Cancel changes nothing.
class TFmDgClientBill final : public QDialog {
public:
    TFmDgClientBill(ICalcElement* wanted, int helpContext = 0, QWidget* parent = nullptr);
    ~TFmDgClientBill() override;

    QTableWidget* Grid = nullptr;
    QLabel* lbTotal = nullptr;
    QCheckBox* cbPrintBill = nullptr;
    QPushButton* bbAdd = nullptr;
    QPushButton* bbDelete = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

    void AddLine();
    void DeleteLine();
    // The grid's lines; an error names the line whose fee is no amount.
    bool ReadLines(std::vector<TBillLine>& lines, QString& error) const;
    void RefreshTotal();
    bool Kept() const { return FKept; }

    // Saves the bill and sets the box; a bill that cannot be saved is
    // reported and the dialog stays open, with nothing typed lost.
    void accept() override;

private:
    void FillRow(int row, const TBillLine& line);
    ICalcElement* FWanted;
    TFDmBill FBill;
    bool FKept = false;
    bool FFilling = false;
};

// The bill dialog over the bill box, modal; true when the preparer kept it.
bool ShowClientBill(ICalcElement* wanted, int helpContext);
// What ShowClientBill shows; by default the modal bill dialog. Tests
// replace it.
extern std::function<bool(ICalcElement* wanted, int helpContext)> ShowClientBillDialog;
