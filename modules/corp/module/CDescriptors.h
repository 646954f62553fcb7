#pragma once
// The corporation module's page descriptors: the input pages the host lists
// and shows, the detail pages other pages open, and the print pages of the
// form in the order of the form. One set for the life of the library, owned
// by the return object; the host builds the input list from them in order.
//
// Every answer reads the return as it is now (DmCClc, its side modules and
// the federal forms' modules): nothing is remembered between two questions.
// Pages made while printing (statement pages, the 1120-X explanations, the
// 8879-C) are handed to the host's print list, which owns them; they are
// still found by GetIndexedPrintForm while the list keeps them.

#include "host/runtime/forms/PageForm.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class TCDescriptors final : public QObject {
public:
    explicit TCDescriptors(QObject* owner);
    ~TCDescriptors() override;

    // ---- input pages (pkInput), in Order
    TQoformInfo *InputGen = nullptr, *InputPg1 = nullptr, *InputPg2 = nullptr, *InputSchJ = nullptr,
                *InputSchK = nullptr, *InputBalSheet = nullptr, *InputContrib = nullptr, *InputSchD = nullptr,
                *InputM3Part1 = nullptr, *InputM3Part2 = nullptr, *InputM3Part3 = nullptr, *InputSchO = nullptr,
                *Input970List = nullptr, *Input982 = nullptr, *Input1118List = nullptr, *Input1125A = nullptr,
                *Input1125E = nullptr, *Input2220 = nullptr, *Input3115List = nullptr, *Input3468 = nullptr,
                *Input3800 = nullptr, *Input4136 = nullptr, *Input4255 = nullptr, *Input4626 = nullptr,
                *Input46842List = nullptr, *Input4797 = nullptr, *Input5884 = nullptr, *Input5884A = nullptr,
                *Detail8916A = nullptr, *Input6252 = nullptr, *Input6765 = nullptr, *Input7004 = nullptr,
                *Input7205 = nullptr, *Input8586 = nullptr, *Input8697 = nullptr, *Input8824 = nullptr,
                *Input8826 = nullptr, *Input8844 = nullptr, *Input8845 = nullptr, *Input8846 = nullptr,
                *Input8866 = nullptr, *Input8881 = nullptr, *Input8882 = nullptr, *Input8936 = nullptr,
                *Input8941 = nullptr, *Input8994 = nullptr, *Input1120W = nullptr, *Input1120H = nullptr,
                *Input1120ph = nullptr, *Input1120X = nullptr, *InputCompare = nullptr;
    // ---- detail pages (pkSchedule) without an order
    TQoformInfo *Detail3800Line = nullptr, *Detail8609A = nullptr, *Detail4626SchA = nullptr;

    // ---- print pages (pkForm), in the order of the form
    TQoformInfo *PrintPg1 = nullptr, *PrintPg2 = nullptr, *PrintPg3 = nullptr, *PrintPg4 = nullptr,
                *PrintSchD = nullptr, *Print34681 = nullptr, *Print38001 = nullptr, *Print41361 = nullptr,
                *Print41362 = nullptr, *Print5884 = nullptr, *Print7004 = nullptr, *Print22201 = nullptr,
                *Print22202 = nullptr, *Print1120w = nullptr, *Print1120H = nullptr, *Print1120X1 = nullptr,
                *Print1120X2 = nullptr, *Print47971 = nullptr, *Print8826 = nullptr, *Print1120ph1 = nullptr,
                *Print1120ph2 = nullptr, *PrintM3Part1 = nullptr, *PrintM3Part2 = nullptr, *PrintM3Part3 = nullptr,
                *Print8846 = nullptr, *Print38002 = nullptr, *Print41363 = nullptr, *Print41364 = nullptr,
                *PrintSchO = nullptr, *PrintPg5 = nullptr, *Print8827 = nullptr, *Print34682 = nullptr,
                *Print34683 = nullptr, *PrintSchG = nullptr, *Print8916A1 = nullptr, *Print8916A2 = nullptr,
                *PrintSchB = nullptr, *Print982 = nullptr, *Print8882 = nullptr, *Print8881 = nullptr,
                *Print8941 = nullptr, *Print1125A = nullptr, *Print89362 = nullptr, *Print89361 = nullptr,
                *Print8586 = nullptr, *Print67651 = nullptr, *Print67652 = nullptr, *Print8845 = nullptr,
                *Print8844 = nullptr, *Print5884A = nullptr, *PrintPg6 = nullptr, *Print8994 = nullptr,
                *Print4626p1 = nullptr, *Print4626p2 = nullptr, *Print4626p3 = nullptr, *Print4626p4 = nullptr,
                *Print4626p6 = nullptr, *Print3800p3 = nullptr, *Print3800p4 = nullptr, *Print3800p5 = nullptr,
                *Print3800p6 = nullptr, *Print89901 = nullptr, *Print89902 = nullptr, *Print2439 = nullptr;

    // Every declared descriptor: input and detail pages in input-list
    // order, then the print pages.
    const std::vector<TQoformInfo*>& All() const { return FAll; }
    // A declared descriptor by its name ("InputSchJ"); none when unknown.
    TQoformInfo* ByName(QStringView name) const;
    // The input pages this build can show, in input-list order.
    std::vector<TQoformInfo*> InputScreens() const;

    // The page class of page 1 by return year.
    static QString Page1Class(int returnYear);
    // The return year the page versions follow.
    static int ReturnYear();

    // The print page of kind `kind` whose description begins with prefix
    // and whose page index is index; failing that the last such page of
    // index 0 (with index 0, the first); none when there is neither. The
    // declared pages come first, then those made while printing, in the
    // order they were made, then the other pages of the print list.
    TQoformInfo* GetIndexedPrintForm(const QString& prefix, int index, TPageKind kind = pkForm) const;

    // ---- in-use answers other pages and the print list ask directly
    // Schedule K says a corporation or an individual owns the corporation.
    static bool Input1120SchGGetInUse();
    static bool Is4626Required();
    static bool InputM3Part1GetInUse();
    static bool InputM3Part2GetInUse();
    // Any of the ten entries of the 1120-W page holds something.
    static bool Input1120WGetInUse();
    static bool Input1120XGetInUse();
    // The 1120-H qualifies: 60 % exempt function income, 90 % of the
    // expenses for the association's purposes.
    static bool Print1120HGetInUse();

    // The whole return recalculated: the entry and exit event of the pages
    // whose entries reach other forms' figures.
    static void CommonInputRecalcAll();

    // ---- pages made while printing
    // The statement printers the builders run. The host draws a statement
    // page from the image its printer made, so each printer lists its own
    // pages into the print list, linked to the page they belong to, and
    // answers how many it listed. Unset, a printer lists nothing.
    std::function<int()> ListSupplementalPages, ListM1M2SupplementalPages, List4YearComparisonPages,
        List2YearComparisonPages, ListAmendedExplanationPages;
    // The print event of the Form 8879-C page made while printing.
    std::function<void(TQoformInfo*)> OnPrint8879Dlg;
    void PrintPrepareSupplementalSchedules();
    void PrintPrepareM1M2SupplementalSchedules();
    void PrintPrepare4YearComparison();
    void PrintPrepare2YearComparison();
    void PrintPrepare1120xPg2();
    void PrintPrepare8879();
    void PrintPrepare8879Dlg();

    // The federal forms' pages open the corporation's: each federal form the
    // return links to by its descriptor.
    void SetFedFormInfos() const;

private:
    void Create();
    void SetClassNames();
    void SetInUse();
    void SetLinks();
    void SetEvents();
    std::vector<TQoformInfo*> FAll;
    // Made while printing, in the order made; the print list frees them.
    std::vector<QPointer<TQoformInfo>> FMade;
};
