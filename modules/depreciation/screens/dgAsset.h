#pragma once
// The asset dialog: one asset of the current group with its books side by
// side. Its controls are bound at run time to the cells of the asset's row
// and of its book rows, every entry recomputes the asset with the engine,
// and the preparer walks through the group, adds, repeats and deletes assets
// without leaving the dialog. Which fields are open follows the asset's
// type, dates, methods and business use (dgAssetRules.cpp).

#include "host/runtime/forms/Dialogs.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZaz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TAsset;
class TCalcSchedule;
class TCurrentAsset;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TZazContext;
class TclcZazAsset;
class TDropDownLists;
class TInputChecker;
class IZazComboBox;

// The field groups whose rules the next recalculation re-applies.
enum TAssetRefresh : unsigned {
    arLifes = 1u << 0,
    arSec179s = 1u << 1,
    arSec179Zone = 1u << 2,
    arSpecAllowances = 1u << 3,
    arPriors = 1u << 4,
    arSalvages = 1u << 5,
    arSep11Ovr = 1u << 6,
    arAltRecov = 1u << 7,
    arAmortCode = 1u << 8,
    arITC = 1u << 9,
    arDateSold = 1u << 10,
    arMidQtr = 1u << 11,
    arAutoTab = 1u << 12,
};
// What a book's method, changed, calls for.
constexpr unsigned arMethodChanged =
    arLifes | arSec179s | arSpecAllowances | arPriors | arSalvages | arSep11Ovr | arAltRecov | arITC | arMidQtr;

// The choice lists that depend on the acquisition date alone, as the combo
// boxes hold them ("text" + tab + stored value); an empty date offers all.
// Two-digit years are read against the reference year.
QStringList AssetZoneItems(const QString& dateAcq, int referenceYear);
QStringList AssetSpecAllOvrItems(const QString& dateAcq, int referenceYear);
// The asset types offered for an acquisition date.
QStringList AssetTypeItems(const QString& dateAcq, int referenceYear);
// The stored special-allowance override of a chosen item and the item shown
// for a stored value.
QString SpecAllOvrValue(const QString& item);
QString SpecAllOvrItem(const QString& value);
// Automobiles, electric vehicles, non-luxury autos, SUVs, trucks and vans.
bool IsAutoAssetType(QChar type);
// "a", "a and b", "a, b, and c".
QString JoinMissing(const QStringList& items);

class TFmDgAsset final : public TQoDialog {
public:
    explicit TFmDgAsset(QWidget* parent = nullptr);
    ~TFmDgAsset() override;

    // The asset's row in the current group, negative for a new asset; the
    // row the dialog ended on once it is closed.
    int recnum = -1;
    int TempHintHidePause = 0;
    bool IsNew = false;
    bool AddingNew = false;
    bool ChangingRecords = false;
    // The row the preparer was on when the asset on screen was added in this
    // dialog ("+" or "R"); negative otherwise. Cancel takes such an asset away.
    int AddedFrom = -1;

    std::unique_ptr<TclcZazAsset> csAsset;
    std::unique_ptr<TInputChecker> InputChecker;
    std::unique_ptr<TDropDownLists> DropDownLists;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    void Setup();
    void ChangeRecord(QObject* sender, int row);
    // True when the preparer chose to stay on the asset to complete it.
    bool DepreciationIncomplete(const QString& action);
    // The warning DepreciationIncomplete shows, empty when nothing is missing.
    QString IncompleteMessage(const QString& action) const;
    void Show2106AutoMessage(const QString& assetType, const QString& schName);
    // The asset row is empty apart from what defaults and the engine fill in.
    bool AssetEmpty() const;

    void sbFirstClick();
    void sbPriorClick();
    void sbNextClick();
    void sbLastClick();
    void sbNewRecClick();
    void sbDeleteClick();
    void sbCancelClick();
    void sbRepRecClick();

    // The field rules (dgAssetRules.cpp).
    void EnableRecordNavigation();
    void EnablepcFields();
    void EnableBooks();
    void RunRefresh(unsigned groups);
    void EnableLife(int book);
    void EnableSalvage(int book);
    void EnablePrior(int book);
    void EnableSec179(int book);
    void EnableSpecAllowance(int book);
    void EnableAltRecov();
    void EnableAmortCode();
    void EnableITC();
    void EnableDateSold();
    void EnableMidQtr();
    void EnableAutoTab();
    void EnableSec179Zone();
    void EnableSep11Ovr();
    void Enable4562();
    void EnableTangible();
    unsigned Refresh = 0;

    // ---- controls, per book in book order
    std::array<QLabel*, BookCount> lbBook{};
    std::array<TSEdit*, BookCount> edCost{};
    std::array<TQoComboBox*, BookCount> cmMethod{};
    std::array<TQoComboBox*, BookCount> cmLife{};
    std::array<TSEdit*, BookCount> edSec179{};
    std::array<TSEdit*, BookCount> edSep11{};
    std::array<TSEdit*, BookCount> edPrior{};
    std::array<TSEdit*, BookCount> edSalvage{};
    std::array<QLabel*, BookCount> lbZaz{};
    std::array<TSEdit*, BookCount> edForce{};

    TSEdit* edAssetID = nullptr;
    TSEdit* edDescrip = nullptr;
    TSEdit* edDateAcq = nullptr;
    TQoComboBox* cmKind = nullptr;
    QLabel* lbRate = nullptr;
    TQoCheckBox* cb50Percent = nullptr;
    TQoCheckBox* cb30Percent = nullptr;
    QLabel* lbZone = nullptr;
    TQoComboBox* cmZone = nullptr;
    QLabel* lbSpecAll = nullptr;
    QLabel* lbSpecAllclc = nullptr;
    QLabel* lbOverride = nullptr;
    TQoComboBox* cmSep11Ovr = nullptr;
    TSEdit* edStimComboDS = nullptr;

    QTabWidget* pcFields = nullptr;
    QWidget* tsOther = nullptr;
    QWidget* tsAuto = nullptr;
    QWidget* tsDiagnostics = nullptr;
    TQoCheckBox* cbUsedProperty = nullptr;
    QLabel* lbBusPercent = nullptr;
    TSEdit* edBusPercent = nullptr;
    QLabel* lbActivity = nullptr;
    TQoComboBox* cmSch4562 = nullptr;
    TQoComboBox* cmIndex4562Name = nullptr;
    TQoComboBox* cmIndex4562 = nullptr;
    QLabel* lbAltRecov = nullptr;
    TQoComboBox* cmAltRecov = nullptr;
    QLabel* lbITC = nullptr;
    TSEdit* edITC = nullptr;
    QLabel* lbTangLoc = nullptr;
    TQoComboBox* cmTangLocName = nullptr;
    TQoComboBox* cmTangLoc = nullptr;
    QLabel* lbAmortCode = nullptr;
    TSEdit* edAmortCode = nullptr;
    QLabel* lbDateSold = nullptr;
    TSEdit* edDateSold = nullptr;
    QLabel* lbTangLine = nullptr;
    TQoComboBox* cmTangLine = nullptr;
    TQoCheckBox* cbMidQtr = nullptr;
    QLabel* lbMidQtrNote = nullptr;
    TSEdit* edTotMiles = nullptr;
    TSEdit* edBusMiles = nullptr;
    TSEdit* edCommMiles = nullptr;
    QLabel* lbBusMiles = nullptr;
    TSEdit* edPercentBus = nullptr;
    TSEdit* SEdit1 = nullptr;
    TQoComboBox* cmPersUse = nullptr;
    TQoComboBox* cmPrinUse = nullptr;
    TQoComboBox* cmOtherVeh = nullptr;
    QPlainTextEdit* mmDiagnostics = nullptr;
    TQoCheckBox* cbSpecAllFix2023 = nullptr;
    QLabel* lbSec179Tot = nullptr;
    QLabel* lbAvailable = nullptr;

    QToolButton* sbFirst = nullptr;
    QToolButton* sbPrior = nullptr;
    QToolButton* sbNext = nullptr;
    QToolButton* sbLast = nullptr;
    QToolButton* sbNewRec = nullptr;
    QToolButton* sbDelete = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* sbRepRec = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;

    // The book a per-book control serves: its Tag less one.
    static int GetBookIndex(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void BuildTabOrder();
    void WireHandlers();
    TZazContext& Ctx() const;
    TCalcSchedule& Assets() const;
    TCalcSchedule& Books() const;
    int GroupIndex() const;
    bool Kept(int book) const;
    // The engine's current asset, loaded afresh from the row.
    TAsset& LoadAsset(int book = 0);
    void Rebind(const QString& caption);
    // Shows the row (the completeness of the asset left was asked already).
    void ShowRecord(QObject* sender, int row);
    // Deletes the asset on screen, its controls let go of it first.
    void DeleteShownRecord();
    void AppendNewAsset();
    void ShowProjected();
    void CopyNewAssetEntries();
    bool FillNewAssetBooks();
    void ShowDiagnostics();
    void QoDialogKeyPress(QKeyEvent* key);

    void edDateAcqExit();
    void edDateSoldExit();
    void edBusPercentExit(TSEdit* edit);
    void SEdit1Exit();
    void edSec179Exit(TSEdit* edit);
    bool edPriorKeyDown(TSEdit* edit, QKeyEvent* key);
    void FillPrior(int book);

    void cmKindChange();
    void MethodChange(TQoComboBox* box);
    void LifeChange(TQoComboBox* box);
    void cmSch4562Change();
    void cmIndex4562Change();
    void cmIndex4562NameClick();
    void cmTangLocChange();
    void cmTangLocNameClick();
    void cmSep11OvrClick();
    void edStimComboDSChange();

    std::unique_ptr<TCurrentAsset> FAsset;
    // What each book of a new asset was last given from the regular book:
    // a book still holding it follows the regular book's next change, one
    // the preparer changed keeps the entry.
    std::array<TBookEntry, BookCount> FFilledBooks{};
    // The combo boxes as the method and life lists see them.
    std::vector<std::unique_ptr<IZazComboBox>> FListBoxes;
    IZazComboBox* ListBox(TQoComboBox* box);
    bool FAutoTabWasShown = false;
    bool FLoadingOvr = false;
};
