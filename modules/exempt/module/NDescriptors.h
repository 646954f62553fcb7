#pragma once
// The page descriptors of the exempt-organization module: every input page,
// detail page and print page the host can show or print, with the events the
// host asks them through (page class by return year, in use for this client,
// the counterpart page). One instance (NForms) lives as long as the module's
// return object; descriptors made while printing (continuation pages, one
// copy of a form per record) are made with it as their owner.
//
// The events read the main data module DmNClc and the 990-T module Dm990T.
// What the schedule modules and the federal forms library keep is read by
// calc path, so an answer that depends on one of them is "not in use" until
// that module is loaded. A module that answers a page itself (its class,
// in-use test, link or print event) sets the descriptor's event when it is
// made; the descriptors here are its published references.

#include "host/runtime/forms/PageForm.h"

#include <QObject>
#include <QString>

#include <vector>

class TNDescriptors final : public QObject {
public:
    explicit TNDescriptors(QObject* owner = nullptr);
    ~TNDescriptors() override;

    // ---- input pages (kind pkInput), in Order
    TQoformInfo *DemoType = nullptr, *GenInfoZ = nullptr, *InputZ1 = nullptr, *InputZ2 = nullptr,
                *InputZ3 = nullptr, *InputZ4 = nullptr, *GenInfo = nullptr, *InputPart1 = nullptr,
                *InputPart3 = nullptr, *InputPart4 = nullptr, *InputPart5 = nullptr, *InputPart6 = nullptr,
                *InputPart7 = nullptr, *InputPart8 = nullptr, *InputPart9 = nullptr, *InputBalSheet = nullptr,
                *InputPart11 = nullptr, *InputPart12 = nullptr, *InputSchA1 = nullptr, *InputSchA2 = nullptr,
                *InputSchA3 = nullptr, *InputSchA4 = nullptr, *InputSchA5 = nullptr, *InputSchB = nullptr,
                *InputSchC1 = nullptr, *InputSchC2 = nullptr, *InputSchC3 = nullptr, *InputSchD1 = nullptr,
                *InputSchD3 = nullptr, *InputSchD6 = nullptr, *InputSchD11 = nullptr, *InputSchE = nullptr,
                *InputSchF1 = nullptr, *InputSchF2 = nullptr, *InputSchG1 = nullptr, *InputSchG2 = nullptr,
                *InputSchG3 = nullptr, *InputSchI = nullptr, *InputSchJ1 = nullptr, *InputSchJ2 = nullptr,
                *InputSchL = nullptr, *InputSchM = nullptr, *InputSchN = nullptr, *GenInfoT = nullptr,
                *InputT1 = nullptr, *InputTSchA = nullptr, *InputContrib = nullptr, *InputSchD = nullptr,
                *Input970List = nullptr, *Input1041SchI = nullptr, *Input1116List = nullptr,
                *Input1118List = nullptr, *Input2220 = nullptr, *Input3115List = nullptr, *Input3468 = nullptr,
                *Input3800 = nullptr, *Input4136 = nullptr, *Input4255 = nullptr, *Input4626 = nullptr,
                *Input4797 = nullptr, *Input4952 = nullptr, *Input5884 = nullptr, *Input6252 = nullptr,
                *Input6765 = nullptr, *Input8801 = nullptr, *Input8824 = nullptr, *Input8844 = nullptr,
                *Input8845 = nullptr, *Input8868 = nullptr, *Input8936 = nullptr, *Input8941 = nullptr,
                *Input8994 = nullptr, *Input8995 = nullptr, *Input990W = nullptr;

    // ---- detail pages (kind pkSchedule)
    TQoformInfo *DetailGrantAlloc = nullptr, *DetailAssetSales = nullptr, *DetailAffil = nullptr;
    // The 990-T activity's detail page (its Back returns to the activity)
    // and the Form 3800 line detail the federal forms show.
    TQoformInfo *DetailSchASupport = nullptr, *Detail3800Line = nullptr, *Detail4626SchA = nullptr;
    // The federal Form 4562 the preparer fills in by hand: the return's own
    // (Part IX line 22) or a 990-T Schedule A activity's, whichever the page
    // it is opened from prepared.
    TQoformInfo* Input4562 = nullptr;

    // ---- print pages (kind pkForm): the module's own returns
    TQoformInfo *PrintPage1 = nullptr, *PrintPage2 = nullptr, *PrintPage3 = nullptr, *PrintPage4 = nullptr,
                *PrintPage5 = nullptr, *PrintPage6 = nullptr, *PrintPage7 = nullptr, *PrintPage8 = nullptr,
                *PrintPage9 = nullptr, *PrintPage10 = nullptr, *PrintPage11 = nullptr, *PrintPage12 = nullptr,
                *PrintZ1 = nullptr, *PrintZ2 = nullptr, *PrintZ3 = nullptr, *PrintZ4 = nullptr,
                *Print990N = nullptr;
    // the schedules
    TQoformInfo *PrintSchA1 = nullptr, *PrintSchA2 = nullptr, *PrintSchA3 = nullptr, *PrintSchA4 = nullptr,
                *PrintSchA5 = nullptr, *PrintSchA6 = nullptr, *PrintSchA7 = nullptr, *PrintSchB1 = nullptr,
                *PrintSchC1 = nullptr, *PrintSchC2 = nullptr, *PrintSchC3 = nullptr, *PrintSchD1 = nullptr,
                *PrintSchD2 = nullptr, *PrintSchD3 = nullptr, *PrintSchD4 = nullptr, *PrintSchE = nullptr,
                *PrintSchF1 = nullptr, *PrintSchF2 = nullptr, *PrintSchF3 = nullptr, *PrintSchF4 = nullptr,
                *PrintSchG1 = nullptr, *PrintSchG2 = nullptr, *PrintSchG3 = nullptr, *PrintSchI1 = nullptr,
                *PrintSchI2 = nullptr, *PrintSchJp1 = nullptr, *PrintSchJp2 = nullptr, *PrintSchL = nullptr,
                *PrintSchL2 = nullptr, *PrintSchM1 = nullptr, *PrintSchN1 = nullptr, *PrintSchN2 = nullptr;
    // the 990-T return
    TQoformInfo *PrintT1 = nullptr, *PrintT2 = nullptr, *Print990W = nullptr, *Print4562Sum = nullptr,
                *Print8827 = nullptr, *PrintWSDivider = nullptr;
    // federal forms of the 990-T
    TQoformInfo *Print47971 = nullptr, *Print38001 = nullptr, *Print38002 = nullptr, *Print3800p3 = nullptr,
                *Print3800p4 = nullptr, *Print3800p5 = nullptr, *Print3800p6 = nullptr, *Print1041D1 = nullptr,
                *Print1041D2 = nullptr, *Print1120D = nullptr, *Print1041DTaxws = nullptr,
                *PrintSchD1250Gain = nullptr, *Print34681 = nullptr, *Print34682 = nullptr, *Print34683 = nullptr,
                *Print22201 = nullptr, *Print22202 = nullptr, *Print41361 = nullptr, *Print41362 = nullptr,
                *Print41363 = nullptr, *Print41364 = nullptr, *Print4626p1 = nullptr, *Print4626p2 = nullptr,
                *Print4626p3 = nullptr, *Print4626p4 = nullptr, *Print4626p6 = nullptr, *Print88011 = nullptr,
                *Print88012 = nullptr, *Print88013 = nullptr, *Print88014 = nullptr, *Print1041SchI1 = nullptr,
                *Print1041SchI2 = nullptr, *Print1041SchI3 = nullptr, *Print67651 = nullptr, *Print67652 = nullptr,
                *Print89361 = nullptr, *Print89362 = nullptr, *Print8941 = nullptr, *Print8844 = nullptr,
                *Print8845 = nullptr, *Print8994 = nullptr, *Print8995 = nullptr, *Print8995ASchC = nullptr,
                *Print4952 = nullptr, *Print5884 = nullptr, *Print2439 = nullptr;

    // Makes this module's pages the federal forms library's pages of the
    // current return, so that its links and error jumps reach them.
    void SetFedFormInfos() const;
    // The Schedule D page's help follows the form the 990-T files: Schedule D
    // of Form 1120 for an organization taxed as a corporation, of Form 1041
    // otherwise (also before the 990-T says how it is taxed).
    void UpdateSchDHelpContext() const;

    // The whole return recalculated: the Form 6252 page's entries feed it.
    static void CommonInputRecalcAll();
    // The Form 8868 page shows which 990-T filer the extension is for.
    static void Input8868Enter();
    static QString Form990TOrgCaption();

    // Every descriptor above, in the order declared.
    const std::vector<TQoformInfo*>& All() const { return FAll; }
    // A descriptor by its name ("InputPart1"); none when unknown.
    TQoformInfo* ByName(QStringView name) const;

    // The print page whose description begins with formName and whose page
    // parameter is recnum; failing that the last one whose parameter is 0;
    // none when there is neither. Pages made while printing are found too.
    TQoformInfo* GetIndexedPrintForm(const QString& formName, int recnum) const;

    // The first print page of a 990-T activity (row of its Schedule A).
    TQoformInfo* Get990TSchAPrintForm(int activity) const;

    // The return year the page versions follow (the host's).
    static int ReturnYear();

    // ---- in-use answers other pages and modules ask directly
    bool IsSchAInUse() const;
    bool InputSchA2GetInUse() const;
    bool InputSchA3GetInUse() const;
    bool InputSchA4GetInUse() const;
    bool InputSchA5GetInUse() const;
    bool InputSchBGetInUse() const;
    bool InputSchC1GetInUse() const;
    bool InputSchC2GetInUse() const;
    bool InputSchC3GetInUse() const;
    bool InputSchD1GetInUse() const;
    bool InputSchD3GetInUse() const;
    bool InputSchD6GetInUse() const;
    bool InputSchD11GetInUse() const;
    bool InputSchEGetInUse() const;
    bool InputSchF1GetInUse() const;
    bool InputSchF2GetInUse() const;
    bool InputSchG1GetInUse() const;
    bool InputSchG2GetInUse() const;
    bool InputSchG3GetInUse() const;
    bool InputSchIGetInUse() const;
    bool InputSchJ2GetInUse() const;
    bool InputSchLGetInUse() const;
    bool InputSchMGetInUse() const;
    bool InputSchNGetInUse() const;
    bool InputTSchAGetInUse() const;
    bool Input990WGetInUse() const;
    bool Input3468GetInUse() const;

    // The 990-T organization's tax treatment and form.
    static bool TaxedAsATrust();
    static bool TaxedAsACorp();
    static bool OrgedAsACorp();

private:
    void Create();
    void SetClassNames();
    void SetInUse();
    void SetLinks();
    void SetPageSetupStrings();
    void SetPrintEvents();
    void SetEnterExitEvents();
    void Set990TEvents();

    std::vector<TQoformInfo*> FAll;
};

// The module's descriptors while its return object lives.
extern TNDescriptors* NForms;
