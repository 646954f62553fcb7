#include "host/fedforms/FederalForms.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/DueDates.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <QJsonArray>

#include <algorithm>

#include <functional>
#include <memory>
#include <vector>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDmFed* DmFed = nullptr;
TDm8868* Dm8868 = nullptr;
TDm4797* Dm4797 = nullptr;
TDmSchK1* DmSchK1 = nullptr;
TControlledDataModule* DmReturn = nullptr;
TDmSchD* DmSchD = nullptr;
TDm1041SchI* Dm1041SchI = nullptr;
TDm1116* Dm1116 = nullptr;
TDm1118* Dm1118 = nullptr;
TDm2220* Dm2220 = nullptr;
TDm2439* Dm2439 = nullptr;
TDm3468* Dm3468 = nullptr;
TDm3800* Dm3800 = nullptr;
TDm4136* Dm4136 = nullptr;
TDm4255* Dm4255 = nullptr;
TDm4626* Dm4626 = nullptr;
TDm6252* Dm6252 = nullptr;
TDm6765* Dm6765 = nullptr;
TDm8283* Dm8283 = nullptr;
TDm8801* Dm8801 = nullptr;
TDm8824* Dm8824 = nullptr;
TDm8827* Dm8827 = nullptr;
TDm8941* Dm8941 = nullptr;
TDm8995* Dm8995 = nullptr;

namespace {

// The first module of its kind made is the one the returns reach by name.
template <class T>
void Register(T*& global, T* module)
{
    if (!global)
        global = module;
}

template <class T>
void Unregister(T*& global, T* module)
{
    if (global == module)
        global = nullptr;
}

// A record as the returns keep it: its fields beyond those named are kept by
// position as read.
TCalcDef Rec(const QString& tag, const QString& name, TSimpleHeader** bind, std::vector<TCalcDef> fields = {})
{
    return Simple(tag, name, bind, std::move(fields));
}

// Elements some module reads or binds by name that no record stores.
TCalcDef Loose(std::vector<TCalcDef> elements) { return Nul(u"Loose_Elements"_s, std::move(elements)); }

TCalcDef Headers(std::vector<TCalcDef> headers) { return Nul(u"Headers"_s, std::move(headers)); }

// A record the next year starts without: emptied as the preparer would empty
// it, so that the file keeping it is written without it.
void EmptyRecord(TCalcHeader* record)
{
    if (!record || !RecordHoldsEntries(record))
        return;
    record->Clear(true);
    record->MarkModified();
}

// A form whose carryover this build cannot compute stops the rollover: carried
// as it is, this year's figures would pass for next year's.
void RefuseWithEntries(const TControlledDataModule& module, std::initializer_list<TCalcHeader*> records,
                       const QString& form, const QString& carryover)
{
    bool holds = KeptAsReadHoldsEntries(module);
    for (TCalcHeader* record : records)
        holds = holds || RecordHoldsEntries(record);
    if (holds)
        throw Exception(u"%1 holds entries whose %2 this version cannot carry into next year."_s.arg(form, carryover));
}

// The part of a record this build keeps as read (positions, columns or a
// table of a fuller layout) holds something.
bool KeptPartHoldsEntries(TCalcHeader* record)
{
    return record && (!record->OtherMembers().isEmpty() || !record->Extra().isEmpty());
}

// Refuses when what the module keeps as read holds entries: the named
// figures roll by their own rules.
void RefuseKeptAsRead(const TControlledDataModule& module, std::initializer_list<TCalcHeader*> records,
                      const QString& form, const QString& carryover)
{
    bool holds = KeptAsReadHoldsEntries(module);
    for (TCalcHeader* record : records)
        holds = holds || KeptPartHoldsEntries(record);
    if (holds)
        throw Exception(u"%1 holds entries whose %2 this version cannot carry into next year."_s.arg(form, carryover));
}

bool SameModule(const QString& location, const TControlledDataModule& module)
{
    return location.compare(module.Name(), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------- rollover

bool RecordHoldsEntries(TCalcHeader* record)
{
    if (!record)
        return false;
    if (!record->OtherMembers().isEmpty())
        return true;
    switch (record->Kind()) {
    case TCalcKind::RemoteHeader: {
        auto* remote = static_cast<TRemoteHeader*>(record);
        if (TCalcHeader* target = remote->Target())
            return RecordHoldsEntries(target);
        return !remote->Carried().isEmpty() || !remote->Extra().isEmpty();
    }
    case TCalcKind::RemoteHeaderBlock: {
        auto* block = static_cast<TRemoteHeaderBlock*>(record);
        for (TCalcHeader* target : block->Targets())
            if (RecordHoldsEntries(target))
                return true;
        return !block->Carried().isEmpty() || !block->Extra().isEmpty();
    }
    case TCalcKind::EmbeddedSchHeader: {
        const TCalcSchedule* table = static_cast<TEmbeddedSchHeader*>(record)->Schedule();
        for (int row = 0; table && row < table->RowCount(); ++row)
            if (!table->EmptyRecord(row))
                return true;
        return false;
    }
    default:
        if (!record->Extra().isEmpty())
            return true;
        for (const auto& child : record->Children())
            if (const auto* element = dynamic_cast<const TCalcElement*>(child.get()); element && !element->IsEmpty())
                return true;
        return false;
    }
}

void BumpKeptTableDates(TCalcHeader* record, const QStringList& columns)
{
    if (!record || !record->OtherMembers().value(u"table").isObject())
        return;
    QJsonObject table = record->OtherMembers().value(u"table").toObject();
    const QJsonArray names = table.value(u"columns").toArray();
    std::vector<qsizetype> dated;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (columns.contains(names[i].toString(), Qt::CaseInsensitive))
            dated.push_back(i);
    QJsonArray rows = table.value(u"rows").toArray();
    bool moved = false;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray row = rows[r].toArray();
        for (const qsizetype i : dated) {
            if (i >= row.size() || !row[i].isString())
                continue;
            const QString date = row[i].toString();
            const QString next = IsBlank(date) ? date : BumpDate(date, 1);
            if (next != date) {
                row[i] = next;
                moved = true;
            }
        }
        rows[r] = row;
    }
    if (!moved)
        return;
    table.insert(u"rows"_s, rows);
    record->OtherMembers().insert(u"table"_s, table);
    record->MarkModified();
}

bool KeptAsReadHoldsEntries(const TControlledDataModule& module)
{
    for (TCalcComponent* layer : CalcLayers()) {
        for (TRemoteHeaderBlock* block : layer->RemoteBlocks())
            if (SameModule(block->Location(), module) && (!block->Carried().isEmpty() || !block->Extra().isEmpty()))
                return true;
        for (TRemoteHeader* remote : layer->RemoteHeaders())
            if (SameModule(remote->Location(), module) && !remote->CurrentTarget() && !remote->Carried().isEmpty())
                return true;
    }
    return false;
}

TDmSchD::TDmSchD() : TControlledDataModule(u"DmSchD"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1041SCHD$"_s, u"io1041D"_s, &io1041D,
                     {El(u"ce1041DSTGain"_s, &ce1041DSTGain), El(u"ce1041DSTK1"_s, &ce1041DSTK1),
                      El(u"ce1041DSTCarryover"_s, &ce1041DSTCarryover), El(u"ce1041DLTGain"_s, &ce1041DLTGain),
                      El(u"ce1041DLTK1"_s, &ce1041DLTK1), El(u"ce1041DCapGainDist"_s, &ce1041DCapGainDist),
                      El(u"ce1041DLTCarryover"_s, &ce1041DLTCarryover), El(u"ce1041D28Rate"_s, &ce1041D28Rate),
                      El(u"ce1041DUnrecap1250"_s, &ce1041DUnrecap1250),
                      El(u"ce1041DTaxWSOvr"_s, &ce1041DTaxWSOvr)}),
                 Rec(u"SCHD1250WS$"_s, u"ioSchD1250ws"_s, &ioSchD1250ws),
                 Rec(u"FORM1120SCHD$"_s, u"io1120D"_s, &io1120D,
                     {El(u"ce1120DSTGain"_s, &ce1120DSTGain), El(u"ce1120DSTCarryover"_s, &ce1120DSTCarryover),
                      El(u"ce1120DLTGain"_s, &ce1120DLTGain), El(u"ce1120DCapGainDist"_s, &ce1120DCapGainDist)})}),
        Loose({El(u"ce1120D6252ST"_s, &ce1120D6252ST), El(u"ce1120D6252LT"_s, &ce1120D6252LT),
               El(u"ce1120D4797"_s, &ce1120D4797), El(u"ce1120DNetST"_s, &ce1120DNetST),
               El(u"ce1120DNetLT"_s, &ce1120DNetLT), El(u"ce1120DSTExcess"_s, &ce1120DSTExcess),
               El(u"ce1120DLTExcess"_s, &ce1120DLTExcess), El(u"ce1120DNetCapGain"_s, &ce1120DNetCapGain),
               El(u"ce1041D6252ST"_s, &ce1041D6252ST), El(u"ce1041D6252LT"_s, &ce1041D6252LT),
               El(u"ce1041D4797"_s, &ce1041D4797), El(u"ce1041DTaxableIncome"_s, &ce1041DTaxableIncome),
               El(u"ce1041DInvIntElected"_s, &ce1041DInvIntElected), El(u"ce1041DQualDiv"_s, &ce1041DQualDiv),
               El(u"ceSchDFinalReturn"_s, &ceSchDFinalReturn), El(u"ceSchDGrantorTrust"_s, &ceSchDGrantorTrust),
               El(u"ce1041DNetST"_s, &ce1041DNetST), El(u"ce1041DNetLT"_s, &ce1041DNetLT),
               El(u"ce1041DNetGain"_s, &ce1041DNetGain), El(u"ce1041DLossAllowed"_s, &ce1041DLossAllowed),
               El(u"ce1041DTaxWS"_s, &ce1041DTaxWS), El(u"ce1041DTaxMethod"_s, &ce1041DTaxMethod)}),
    });
    Register(DmSchD, this);
}

TDmSchD::~TDmSchD() { Unregister(DmSchD, this); }

void TDmSchD::Calc1041DCapLossCarryOverForNextYear(const ICalcElement* taxableIncome, const ICalcElement* second)
{
    FNextSTCarryover.reset();
    FNextLTCarryover.reset();
    // What a fuller layout kept (the section 1250 worksheet, positions not
    // named here) carries by lines this build does not know.
    if (KeptAsReadHoldsEntries(*this) || RecordHoldsEntries(ioSchD1250ws) || KeptPartHoldsEntries(io1041D) ||
        KeptPartHoldsEntries(io1120D))
        throw Exception(u"Schedule D holds entries whose capital loss carryover this version cannot carry into next year."_s);
    Calc1120D();
    Calc1041D();
    if (ce1120DNetST->AsAmount() + ce1120DNetLT->AsAmount() < 0)
        throw Exception(u"Schedule D (Form 1120) ends in a net capital loss, whose carryover by year this version cannot carry into next year."_s);
    const qint64 stNet = ce1041DNetST->AsAmount();
    const qint64 ltNet = ce1041DNetLT->AsAmount();
    if (stNet >= 0 && ltNet >= 0)
        return;
    // The carryover worksheet: the loss allowed, as far as the income and
    // the loss absorb it, goes first against the short-term loss.
    const qint64 income = (taxableIncome ? taxableIncome->AsAmount() : 0) + (second ? second->AsAmount() : 0);
    const qint64 allowed = ce1041DLossAllowed->AsAmount();
    const qint64 line4 = std::min(allowed, std::max<qint64>(0, income + allowed));
    const qint64 line5 = std::max<qint64>(0, -stNet);
    const qint64 line7 = line4 + std::max<qint64>(0, ltNet);
    if (line5 > 0)
        FNextSTCarryover = std::max<qint64>(0, line5 - line7);
    const qint64 line9 = std::max<qint64>(0, -ltNet);
    const qint64 line12 = std::max<qint64>(0, stNet) + std::max<qint64>(0, line7 - line5);
    if (line9 > 0)
        FNextLTCarryover = std::max<qint64>(0, line9 - line12);
}

void TDmSchD::Rollover(int)
{
    // Whichever program keeps them, these are the year's sales; the one
    // figure that carries was figured (or refused) above.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io1041D, ioSchD1250ws, io1120D})
        EmptyRecord(record);
    const auto carry = [this](ICalcElement* line, const std::optional<qint64>& amount) {
        if (amount && *amount > 0) {
            line->SetAmount(*amount);
            io1041D->MarkModified();
        }
    };
    carry(ce1041DSTCarryover, FNextSTCarryover);
    carry(ce1041DLTCarryover, FNextLTCarryover);
    FNextSTCarryover.reset();
    FNextLTCarryover.reset();
}

TDm1041SchI::TDm1041SchI() : TControlledDataModule(u"Dm1041SchI"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1041SCHI1$"_s, u"ioAltMin1"_s, &ioAltMin1,
                     {El(u"ce1041SchIAdjTotalIncOvr"_s, &ce1041SchIAdjTotalIncOvr),
                      El(u"ce1041SchITentMinTax"_s, &ce1041SchITentMinTax), El(u"ce1041SchIAMT"_s, &ce1041SchIAMT)}),
                 Rec(u"FORM1041SCHI2$"_s, u"ioAltMin2"_s, &ioAltMin2),
                 Rec(u"FORM1041SCHI3$"_s, u"ioAltMin3"_s, &ioAltMin3),
                 Rec(u"FORM1041SCHIADJ$"_s, u"ioAltMinAdj"_s, &ioAltMinAdj)}),
        Loose({El(u"ceSchIGrantorTrust"_s, &ceSchIGrantorTrust),
               El(u"ce1041SchIAdjTotalInc"_s, &ce1041SchIAdjTotalInc), El(u"ce1041SchITaxes"_s, &ce1041SchITaxes),
               El(u"ce1041SchIOtherAdj1"_s, &ce1041SchIOtherAdj1), El(u"ce1041SchIOtherAdj2"_s, &ce1041SchIOtherAdj2),
               El(u"ce1041SchIExemptInt"_s, &ce1041SchIExemptInt), El(u"ce1041SchICapGain"_s, &ce1041SchICapGain),
               El(u"ce1041SchICapLoss"_s, &ce1041SchICapLoss), El(u"ce1041SchIRegTax"_s, &ce1041SchIRegTax),
               El(u"ce1041SchIForTaxCred"_s, &ce1041SchIForTaxCred),
               El(u"ce1041SchITaxableInc"_s, &ce1041SchITaxableInc),
               El(u"ce1041SchIRegTaxLessFTC"_s, &ce1041SchIRegTaxLessFTC),
               El(u"ce1041SchIAltMinTax"_s, &ce1041SchIAltMinTax)}),
    });
    Register(Dm1041SchI, this);
}

TDm1041SchI::~TDm1041SchI() { Unregister(Dm1041SchI, this); }

void TDm1041SchI::Rollover()
{
    // The year's alternative minimum tax: the credit it gives later years is
    // Form 8801's, not this schedule's.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{ioAltMin1, ioAltMin2, ioAltMin3, ioAltMinAdj})
        EmptyRecord(record);
}

TDm1116::TDm1116() : TControlledDataModule(u"Dm1116"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1116MISC$"_s, u"io1116Misc"_s, &io1116Misc),
                 Rec(u"FORM1116$"_s, u"io1116"_s, &io1116,
                     {El(u"ce1116ForeignIncome"_s, &ce1116ForeignIncome),
                      El(u"ce1116TaxesAvail"_s, &ce1116TaxesAvail)})}),
        Loose({El(u"ce1116Input1"_s, &ce1116Input1), El(u"ce1116TaxableIncome"_s, &ce1116TaxableIncome),
               El(u"ce1116TotalTax"_s, &ce1116TotalTax), El(u"ce1116Input2"_s, &ce1116Input2),
               El(u"ce1116Input3"_s, &ce1116Input3), El(u"ce1116Input4"_s, &ce1116Input4),
               El(u"ce1116Limitation"_s, &ce1116Limitation), El(u"ce1116Credit"_s, &ce1116Credit)}),
    });
    Register(Dm1116, this);
}

TDm1116::~TDm1116() { Unregister(Dm1116, this); }

void TDm1116::Rollover()
{
    RefuseWithEntries(*this, {io1116Misc, io1116}, u"Form 1116"_s, u"foreign tax carryover"_s);
}

TDm2220::TDm2220() : TControlledDataModule(u"Dm2220"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM2220SCH$"_s, u"io2220Sch"_s, &io2220Sch),
                 Rec(u"FORM2220$"_s, u"io2220"_s, &io2220,
                     {El(u"ce2220NoPenalty"_s, &ce2220NoPenalty), El(u"ce2220PenaltyClc"_s, &ce2220PenaltyClc),
                      El(u"ce2220PenaltyOvr"_s, &ce2220PenaltyOvr),
                      El(u"ce2220PriorYearTax"_s, &ce2220PriorYearTax)}),
                 Rec(u"ESTTAX$"_s, u"ioEstTax"_s, &ioEstTax,
                     {El(u"ceEstTaxPaid1"_s, &ceEstTaxPaid1), El(u"ceEstTaxPaid2"_s, &ceEstTaxPaid2),
                      El(u"ceEstTaxPaid3"_s, &ceEstTaxPaid3), El(u"ceEstTaxPaid4"_s, &ceEstTaxPaid4)})}),
        Loose({El(u"ceUseHurricaneDueDate"_s, &ceUseHurricaneDueDate), El(u"ce2220Tax"_s, &ce2220Tax),
               El(u"ce2220PriorOverpay"_s, &ce2220PriorOverpay), El(u"ce2220Line3"_s, &ce2220Line3)}),
    });
    cs2220EstTax = std::make_unique<Tclc2220EstTax>(
        std::array<TCalcElement*, 4>{ceEstTaxPaid1, ceEstTaxPaid2, ceEstTaxPaid3, ceEstTaxPaid4});
    Register(Dm2220, this);
}

TDm2220::~TDm2220() { Unregister(Dm2220, this); }

void TDm2220::RollPriorYearTax()
{
    const QString form = u"Form 2220"_s, carryover = u"prior-year tax for next year's penalty test"_s;
    RefuseKeptAsRead(*this, {io2220Sch, io2220, ioEstTax}, form, carryover);
    RefuseWithEntries(*this, {io2220Sch}, form, carryover);
    FNextPriorYearTax = ce2220Tax->Text();
}

void TDm2220::Rollover()
{
    // The year's installments and payments go; this year's tax is next year's prior-year tax.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io2220Sch, io2220, ioEstTax})
        EmptyRecord(record);
    if (!FNextPriorYearTax.isEmpty()) {
        ce2220PriorYearTax->SetText(FNextPriorYearTax);
        io2220->MarkModified();
    }
    FNextPriorYearTax.clear();
}

TDm2439::TDm2439() : TControlledDataModule(u"Dm2439"_s)
{
    CalcLayer->Build({
        Headers({Rec(QString(), u"io2439"_s, &io2439,
                     {El(u"ce2439Amount1"_s, &ce2439Amount1), El(u"ce2439Amount2"_s, &ce2439Amount2)}),
                 Rec(QString(), u"io2439Misc"_s, &io2439Misc)}),
        Loose({El(u"ce2439Credit"_s, &ce2439Credit)}),
    });
    Register(Dm2439, this);
}

TDm2439::~TDm2439() { Unregister(Dm2439, this); }

void TDm2439::Rollover()
{
    // Each year's notices of undistributed capital gains are that year's.
    EmptyRecord(io2439);
    EmptyRecord(io2439Misc);
}

TDm3468::TDm3468() : TControlledDataModule(u"Dm3468"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM3468SCH$"_s, u"io3468Sch"_s, &io3468Sch),
                 Rec(u"FORM3468$"_s, u"io3468"_s, &io3468, {El(u"ce3468CreditEntered"_s, &ce3468CreditEntered)}),
                 Rec(u"FORM3468LESSOR$"_s, u"io3468Lessor"_s, &io3468Lessor)}),
        Loose({El(u"ce3468Credit"_s, &ce3468Credit)}),
    });
    Register(Dm3468, this);
}

TDm3468::~TDm3468() { Unregister(Dm3468, this); }

void TDm3468::Rollover()
{
    // The property placed in service in the year; what the credit leaves
    // unused carries on Form 3800, not here.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io3468Sch, io3468, io3468Lessor})
        EmptyRecord(record);
}

TDm3800::TDm3800() : TControlledDataModule(u"Dm3800"_s)
{
    // The block's own records are kept as read until they are declared.
    CalcLayer->Build({
        Nul(u"hb3800"_s, {}, &hb3800),
        Headers({Rec(u"FORM3800$"_s, u"io3800"_s, &io3800,
                     {El(u"ce3800OtherCredits"_s, &ce3800OtherCredits),
                      El(u"ce3800Carryforward"_s, &ce3800Carryforward),
                      El(u"ce3800TentMinTax"_s, &ce3800TentMinTax),
                      El(u"ce3800ElectivePayEntered"_s, &ce3800ElectivePayEntered)}),
                 Rec(u"FORM3800SCH$"_s, u"io3800Sch"_s, &io3800Sch),
                 Rec(u"FORM8844$"_s, u"io8844"_s, &io8844, {El(u"ce8844CreditEntered"_s, &ce8844CreditEntered)}),
                 Rec(u"FORM8845$"_s, u"io8845"_s, &io8845, {El(u"ce8845CreditEntered"_s, &ce8845CreditEntered)}),
                 Rec(u"FORM8994$"_s, u"io8994"_s, &io8994)}),
        Loose({El(u"ce3800RegTax"_s, &ce3800RegTax), El(u"ce3800AltMin"_s, &ce3800AltMin),
               El(u"ce3800ForTaxCred"_s, &ce3800ForTaxCred), El(u"ce3800Input1"_s, &ce3800Input1),
               El(u"ce3800InvestCredit"_s, &ce3800InvestCredit), El(u"ce8844Credit"_s, &ce8844Credit),
               El(u"ce8845Credit"_s, &ce8845Credit), El(u"ce3800ResearchCredit"_s, &ce3800ResearchCredit),
               El(u"ce3800Available"_s, &ce3800Available), El(u"ce3800Limit"_s, &ce3800Limit),
               El(u"ce3800Allowed"_s, &ce3800Allowed), El(u"ce3800ElectivePay"_s, &ce3800ElectivePay)}),
    });
    Register(Dm3800, this);
}

TDm3800::~TDm3800() { Unregister(Dm3800, this); }

void TDm3800::Rollover()
{
    RefuseWithEntries(*this, {io3800, io3800Sch}, u"Form 3800"_s, u"general business credit carryforward"_s);
    // The credits it gathers are the year's; their unused part carries on
    // Form 3800 itself.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8844, io8845, io8994})
        EmptyRecord(record);
}

TDm4136::TDm4136() : TControlledDataModule(u"Dm4136"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM4136SCH$"_s, u"io4136Sch"_s, &io4136Sch,
                     {El(u"ce4136CreditEntered"_s, &ce4136CreditEntered)}),
                 Rec(u"FORM4136MISC$"_s, u"io4136RegNum"_s, &io4136RegNum)}),
        Loose({El(u"ce4136Credit"_s, &ce4136Credit)}),
    });
    Register(Dm4136, this);
}

TDm4136::~TDm4136() { Unregister(Dm4136, this); }

void TDm4136::Rollover()
{
    // The year's fuel goes; the registration numbers are the organization's
    // and stay.
    EmptyRecord(io4136Sch);
}

TDm4255::TDm4255() : TControlledDataModule(u"Dm4255"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM4255PROP$"_s, u"io4255Prop"_s, &io4255Prop),
                 Rec(u"FORM4255$"_s, u"io4255"_s, &io4255, {El(u"ce4255TaxEntered"_s, &ce4255TaxEntered)})}),
        Loose({El(u"ce4255Tax"_s, &ce4255Tax)}),
    });
    Register(Dm4255, this);
}

TDm4255::~TDm4255() { Unregister(Dm4255, this); }

void TDm4255::Rollover()
{
    // Recapture is figured in the year property leaves service: nothing carries.
    EmptyRecord(io4255Prop);
    EmptyRecord(io4255);
}

TDm4626::TDm4626() : TControlledDataModule(u"Dm4626"_s), Form1118(std::make_unique<TDm1118>(*this))
{
    TDm1118& f = *Form1118;
    // The block stores what it holds; records of a fuller layout stay kept as read beside these.
    CalcLayer->Build({
        Nul(u"hb4626"_s,
            {Rec(u"FORM4626$"_s, u"io4626"_s, &io4626, {El(u"ce4626TentMinTax"_s, &ce4626TentMinTax)}),
             Rec(u"FORM1118$"_s, u"io1118"_s, &f.io1118,
                 {El(u"ce1118ForeignIncome"_s, &f.ce1118ForeignIncome),
                  El(u"ce1118TaxableIncome"_s, &f.ce1118TaxableIncome),
                  El(u"ce1118TaxesAvail"_s, &f.ce1118TaxesAvail)})},
            &hb4626),
        Loose({El(u"ce4626RegTax"_s, &ce4626RegTax), El(u"ce4626BEAT"_s, &ce4626BEAT), El(u"ce4626Tax"_s, &ce4626Tax),
               El(u"ce1118TaxInput"_s, &f.ce1118TaxInput), El(u"ce1118Limitation"_s, &f.ce1118Limitation),
               El(u"ce1118Credit"_s, &f.ce1118Credit)}),
    });
    Register(Dm4626, this);
    Register(Dm1118, Form1118.get());
}

TDm4626::~TDm4626()
{
    Unregister(Dm1118, Form1118.get());
    Unregister(Dm4626, this);
}

TDm1118::TDm1118(TControlledDataModule&) {}

TDm1118::~TDm1118() = default;

TDm4797::TDm4797() : TControlledDataModule(u"Dm4797"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM4797$"_s, u"io4797"_s, &io4797, {El(u"ce4797PriorLosses"_s, &ce4797PriorLosses)}),
                 // Columns only ever join at the end: the stored ones keep their places.
                 Table(u"FORM4797SCH$"_s, u"io4797Sch"_s, &io4797Sch, u"so4797Sch"_s, &so4797Sch,
                       {Col(u"ID"_s), Col(u"CRFAsset"_s), Col(u"DateAcq"_s), Col(u"Sold"_s), Col(u"SaleIDID"_s),
                        Col(u"Cost"_s), Col(u"Deprec"_s), Col(u"CRFSaleID"_s), Col(u"Description"_s),
                        Col(u"CodeSec"_s), Col(u"SalesPrice"_s), Col(u"SalesExpense"_s), Col(u"AddlDeprec"_s)}),
                 Table(u"FORM4797SALEIDS$"_s, u"io4797SaleIDsZaz"_s, &io4797SaleIDsZaz, u"so4797SaleIDsZaz"_s,
                       &so4797SaleIDsZaz,
                       {Col(u"Name"_s), Col(u"DateSold"_s), Col(u"SoldFor"_s), Col(u"SalesExpense"_s),
                        Col(u"ValueOfSale"_s), Col(u"SaleIDID"_s), Col(u"CostOrAdjBasis"_s),
                        Nested(u"so4797SaleItems"_s, nullptr,
                               {Col(u"CRF4797"_s), Col(u"CRFSaleID"_s), Col(u"Description"_s), Col(u"OrigCost"_s),
                                Col(u"AdjBasis"_s), Col(u"SalesPrice"_s)})}),
                 Table(QString(), u"io4797Temp"_s, &io4797Temp, u"so4797Temp"_s, &so4797Temp,
                       {Col(u"ID"_s), Col(u"CRFAsset"_s), Col(u"CRFSaleID"_s), Col(u"Description"_s),
                        Col(u"DateAcq"_s), Col(u"Sold"_s), Col(u"CodeSec"_s), Col(u"SalesPrice"_s),
                        Col(u"SalesExpense"_s), Col(u"Cost"_s), Col(u"Deprec"_s), Col(u"AddlDeprec"_s)})}),
        Loose({El(u"ceZaz4797Cost"_s, &ceZaz4797Cost), El(u"ceZaz4797Deprec"_s, &ceZaz4797Deprec),
               El(u"ce4797ItemsCost"_s, &ce4797ItemsCost), El(u"ce4797ItemsDeprec"_s, &ce4797ItemsDeprec),
               El(u"ce4797Gain"_s, &ce4797Gain), El(u"ce4797Recapture"_s, &ce4797Recapture),
               El(u"ce47976252LT"_s, &ce47976252LT), El(u"ce47976252ST"_s, &ce47976252ST),
               El(u"ce47978824LT"_s, &ce47978824LT), El(u"ce47978824ST"_s, &ce47978824ST),
               El(u"ce4797Sec1231Net"_s, &ce4797Sec1231Net), El(u"ce4797GainAfterLosses"_s, &ce4797GainAfterLosses),
               El(u"ce4797OrdinaryGain"_s, &ce4797OrdinaryGain)}),
    });
    SaleIDs = std::make_unique<Tclc4797SaleIDs>(*this);
    Items = std::make_unique<Tclc4797>(*this);
    Register(Dm4797, this);
}

TDm4797::~TDm4797() { Unregister(Dm4797, this); }

void TDm4797::CalcZaz4797() { TotalItems(true, ceZaz4797Cost, ceZaz4797Deprec); }

void TDm4797::CalcTotals() { TotalItems(false, ce4797ItemsCost, ce4797ItemsDeprec); }

void TDm4797::ClearCalculated()
{
    for (TCalcElement* element : {ceZaz4797Cost, ceZaz4797Deprec, ce4797ItemsCost, ce4797ItemsDeprec, ce4797Gain,
                                  ce4797Recapture, ce4797Sec1231Net, ce4797GainAfterLosses, ce4797OrdinaryGain})
        element->SetText(QString());
}

namespace {

// Held more than a year, as Part I and Part III ask; an item without both
// dates (bought at various times, or sold without a date given) is taken
// as business property held long.
bool HeldLong(TCalcSchedule& items, int row)
{
    const QDate acquired = mdyToDateTime(items.GetSchItem(row, u"DateAcq")->Text());
    const QDate sold = mdyToDateTime(items.GetSchItem(row, u"Sold")->Text());
    if (!acquired.isValid() || !sold.isValid())
        return true;
    return sold > acquired.addYears(1);
}

}  // namespace

void TDm4797::Calc4797(const std::function<void(int row)>& callback)
{
    qint64 gain = 0, recapture = 0;
    bool any = false;
    // Part I (line 2), Part II (line 10), Part III's gain less recapture (line 6).
    TFigure part1, part2, part3, line13;
    for (int row = 0; row < so4797Sch->RowCount(); ++row) {
        if (callback)
            callback(row);
        const ICalcElement* price = so4797Sch->GetSchItem(row, u"SalesPrice");
        if (price->IsEmpty())
            continue;
        any = true;
        const qint64 deprec = so4797Sch->GetSchItem(row, u"Deprec")->AsAmount();
        const qint64 basis = so4797Sch->GetSchItem(row, u"Cost")->AsAmount() - deprec;
        const qint64 itemGain =
            price->AsAmount() - so4797Sch->GetSchItem(row, u"SalesExpense")->AsAmount() - basis;
        gain += itemGain;
        qint64 itemRecapture = 0;
        if (itemGain > 0) {
            const QString code = so4797Sch->GetSchItem(row, u"CodeSec")->Text().trimmed();
            if (code == u"45")
                itemRecapture = std::min(deprec, itemGain);
            else if (code == u"50")
                itemRecapture = std::min(so4797Sch->GetSchItem(row, u"AddlDeprec")->AsAmount(), itemGain);
        }
        recapture += itemRecapture;
        if (!HeldLong(*so4797Sch, row)) {
            part2.Add(TFigure(itemGain, true));
        } else if (itemRecapture > 0) {
            part3.Add(TFigure(itemGain - itemRecapture, true));
            line13.Add(TFigure(itemRecapture, true));
        } else {
            part1.Add(TFigure(itemGain, true));
        }
    }
    ce4797Gain->SetText(any ? QString::number(gain) : QString());
    ce4797Recapture->SetText(any ? QString::number(recapture) : QString());

    // Line 7: the section 1231 gain (loss) with the installment sales and exchanges.
    TFigure line7 = part1;
    line7.Add(part3);
    line7.Add(TFigure::Sum({ce47976252LT, ce47978824LT}));
    SetFigure(ce4797Sec1231Net, line7);
    // Line 9: a gain is ordinary income up to the losses of the five prior
    // years not yet recaptured (line 8); a loss is ordinary as a whole (line 11).
    const qint64 priorLosses = std::max<qint64>(0, ce4797PriorLosses->AsAmount());
    const bool gain1231 = line7.Any && line7.Amount > 0;
    if (gain1231 && !ce4797PriorLosses->IsEmpty())
        ce4797GainAfterLosses->SetAmount(line7.Amount - priorLosses);
    else
        ce4797GainAfterLosses->SetText(QString());
    TFigure line17 = part2;
    line17.Add(line13);
    line17.Add(TFigure::Sum({ce47976252ST, ce47978824ST}));
    if (line7.Any && line7.Amount <= 0)
        line17.Add(line7);
    else if (gain1231 && priorLosses > 0)
        line17.Add(TFigure(std::min(line7.Amount, priorLosses), true));
    SetFigure(ce4797OrdinaryGain, line17);
}

void TDm4797::Rollover4797()
{
    EmptyRecord(io4797);
    EmptyRecord(io4797Sch);
    EmptyRecord(io4797SaleIDsZaz);
    CalcZaz4797();
    CalcTotals();
}

void TDm4797::TotalItems(bool linkedOnly, TCalcElement* cost, TCalcElement* deprec) const
{
    // Only what an item holds is added: no item with a figure, no figure.
    qint64 costSum = 0, deprecSum = 0;
    bool anyCost = false, anyDeprec = false;
    for (int row = 0; row < so4797Sch->RowCount(); ++row) {
        if (linkedOnly && so4797Sch->GetSchItem(row, u"CRFAsset")->IsEmpty())
            continue;
        const ICalcElement* rowCost = so4797Sch->GetSchItem(row, u"Cost");
        const ICalcElement* rowDeprec = so4797Sch->GetSchItem(row, u"Deprec");
        if (!rowCost->IsEmpty()) {
            anyCost = true;
            costSum += rowCost->AsAmount();
        }
        if (!rowDeprec->IsEmpty()) {
            anyDeprec = true;
            deprecSum += rowDeprec->AsAmount();
        }
    }
    cost->SetText(anyCost ? QString::number(costSum) : QString());
    deprec->SetText(anyDeprec ? QString::number(deprecSum) : QString());
}

TDm6252::TDm6252() : TControlledDataModule(u"Dm6252"_s)
{
    CalcLayer->Build({Headers({Rec(u"FORM6252$"_s, u"io6252"_s, &io6252,
                                   {El(u"ce6252To4797LT"_s, &ce6252To4797LT), El(u"ce6252To4797ST"_s, &ce6252To4797ST),
                                    El(u"ce6252ToSchDLT"_s, &ce6252ToSchDLT),
                                    El(u"ce6252ToSchDST"_s, &ce6252ToSchDST)})})});
    Register(Dm6252, this);
}

TDm6252::~TDm6252() { Unregister(Dm6252, this); }

void TDm6252::Rollover()
{
    // An installment sale goes on into the next years, each with its own
    // payments, which this module cannot tell from the sale itself; the
    // gains entered are the year's and go.
    RefuseKeptAsRead(*this, {io6252}, u"Form 6252"_s, u"installment sale"_s);
    EmptyRecord(io6252);
}

void TDm6252::BumpDates() { BumpKeptTableDates(io6252, {u"DateAcq"_s, u"Sold"_s, u"DispDate"_s}); }

TDm6765::TDm6765() : TControlledDataModule(u"Dm6765"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM6765$"_s, u"io6765"_s, &io6765,
                     {El(u"ce6765CreditAB"_s, &ce6765CreditAB), El(u"ce6765PayrollElect"_s, &ce6765PayrollElect)})}),
        Loose({El(u"ce6765Credit"_s, &ce6765Credit), El(u"ce6765PayrollCredit"_s, &ce6765PayrollCredit)}),
    });
    Register(Dm6765, this);
}

TDm6765::~TDm6765() { Unregister(Dm6765, this); }

void TDm6765::Rollover()
{
    // The year's research expenses and base figures; the unused credit
    // carries on Form 3800.
    EmptyRecord(io6765);
}

TDm8283::TDm8283()
    : TControlledDataModule(u"Dm8283"_s), cs8283(std::make_unique<Tclc8283>()),
      csContribCO(std::make_unique<TclcContribCO>())
{
    CalcLayer->Build({
        Nul(u"hb8283"_s,
            {Table(u"CONTRIB8283$"_s, u"io8283"_s, &io8283, u"so8283"_s, &so8283,
                   {Col(u"Description"_s), Col(u"Donee"_s), Col(u"Date"_s), Col(u"Kind"_s), Col(u"Amount"_s)}),
             Table(u"CONTRIBCOYEARS$"_s, u"ioContribCO"_s, &ioContribCO, u"soContribCO"_s, &soContribCO,
                   {Col(u"Year"_s), Col(u"Amount"_s)})},
            &hb8283),
        Loose({El(u"ce8283ContribCOAll"_s, &ce8283ContribCOAll), El(u"ce8283IsCorp"_s, &ce8283IsCorp),
               El(u"ce8283IsSCorp"_s, &ce8283IsSCorp), El(u"ce8283TotalCY"_s, &ce8283TotalCY),
               El(u"ce8283TotalCash"_s, &ce8283TotalCash)}),
    });
    cs8283->SetTable(so8283);
    csContribCO->SetTable(soContribCO);
    Register(Dm8283, this);
}

TDm8283::~TDm8283() { Unregister(Dm8283, this); }

void TDm8283::Rollover()
{
    RefuseWithEntries(*this, {}, u"Form 8283"_s, u"charitable contribution carryover"_s);
    TclcPub526* worksheet = csContribCO->Pub526();
    if (!worksheet) {
        // What carries is what the limit of the year left over: without the
        // worksheet that figured it, this year's gifts cannot be carried.
        RefuseWithEntries(*this, {io8283, ioContribCO}, u"Form 8283"_s, u"charitable contribution carryover"_s);
        return;
    }
    soContribCO->Clear();
    for (const TclcPub526::TCarriedGift& gift : worksheet->NextYearCarryover()) {
        const int row = soContribCO->AddRow();
        soContribCO->GetSchItem(row, u"Year")->SetText(QString::number(gift.Year));
        soContribCO->GetSchItem(row, u"Amount")->SetAmount(gift.Amount);
    }
    soContribCO->MarkModified();
    EmptyRecord(io8283);
}

TclcPub526::TclcPub526(qint64 contributionBase, Tclc8283& contributions, TclcContribCO& carryover)
    : FBase(contributionBase), FContributions(contributions), FCarryover(carryover)
{
}

int TclcPub526::Year() const { return FYear > 0 ? FYear : DmFed ? DmFed->ReturnYear : 0; }

void TclcPub526::LimitContrib()
{
    const int year = Year();
    const qint64 base = std::max<qint64>(0, FBase);
    const qint64 property = std::max<qint64>(0, AmountOf(FContributions.GetTotalCY()));
    const qint64 cash = std::max<qint64>(0, AmountOf(FContributions.GetTotalCash()));
    const qint64 carryover = std::max<qint64>(0, AmountOf(FCarryover.GetTotal()));
    if (FCorporation) {
        TclcCorpContribLimit limit(base, property, cash, carryover, 0);
        limit.CalcCurrentYearDeduction();
        FAllowedCY = limit.AllowedCY();
        FUnusedCY = property + cash - FAllowedCY;
        FAllowedCarryover = limit.AllowedCarryover();
        FUnusedCarryover = carryover - FAllowedCarryover;
        return;
    }
    // Cash gifts: 100 % of the base in 2020 and 2021, 60 % from 2018 on
    // (P.L. 119-21 made it permanent), 50 % before; property gifts 50 %, and
    // they come first.
    const int cashPercent = year == 2020 || year == 2021 ? 100 : year >= 2018 ? 60 : 50;
    const qint64 allowedProperty = std::min(property, PercentOf(base, 50));
    const qint64 allowedCash = std::min(cash, std::max<qint64>(0, PercentOf(base, cashPercent) - allowedProperty));
    FAllowedCY = allowedProperty + allowedCash;
    FUnusedCY = property + cash - FAllowedCY;
    // The carryover is deducted after the year's gifts, within what the 50 % limit leaves.
    FAllowedCarryover = std::min(carryover, std::max<qint64>(0, PercentOf(base, 50) - FAllowedCY));
    FUnusedCarryover = carryover - FAllowedCarryover;
}

void TclcPub526::RollAndDistributeCarryover()
{
    FNext.clear();
    const int year = Year();
    TCalcSchedule* table = FCarryover.Table();
    const bool anyCarryover = !FCarryover.GetTotal().isEmpty();
    if (year <= 0 && (anyCarryover || FUnusedCY > 0))
        throw Exception(u"The charitable contribution carryover cannot be distributed: the return year is not known."_s);
    std::vector<TCarriedGift> gifts;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        const ICalcElement* amount = table->GetSchItem(row, u"Amount");
        if (amount->IsEmpty())
            continue;
        bool ok = false;
        const int giftYear = table->GetSchItem(row, u"Year")->Text().trimmed().toInt(&ok);
        if (!ok)
            throw Exception(u"The charitable contribution carryover on line %1 has no year."_s.arg(row + 1));
        gifts.push_back({giftYear, amount->AsAmount()});
    }
    std::stable_sort(gifts.begin(), gifts.end(), [](const TCarriedGift& a, const TCarriedGift& b) { return a.Year < b.Year; });
    qint64 used = FAllowedCarryover;
    for (TCarriedGift& gift : gifts) {
        const qint64 take = std::clamp<qint64>(gift.Amount, 0, used);
        gift.Amount -= take;
        used -= take;
        // A gift carries for the five years after its own.
        if (gift.Amount > 0 && gift.Year > year - 5)
            FNext.push_back(gift);
    }
    if (FUnusedCY > 0)
        FNext.push_back({year, FUnusedCY});
}

TDm8801::TDm8801() : TControlledDataModule(u"Dm8801"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8801$"_s, u"io8801"_s, &io8801, {El(u"ce8801Available"_s, &ce8801Available)})}),
        Loose({El(u"ce8801EntityType"_s, &ce8801EntityType), El(u"ce8801RegTax"_s, &ce8801RegTax),
               El(u"ce8801TentMinTax"_s, &ce8801TentMinTax), El(u"ce8801Credit"_s, &ce8801Credit)}),
    });
    Register(Dm8801, this);
}

TDm8801::~TDm8801() { Unregister(Dm8801, this); }

void TDm8801::Rollover()
{
    RefuseWithEntries(*this, {io8801}, u"Form 8801"_s, u"minimum tax credit carryforward"_s);
}

TDm8824::TDm8824() : TControlledDataModule(u"Dm8824"_s)
{
    CalcLayer->Build({Headers({Rec(u"FORM8824$"_s, u"io8824"_s, &io8824,
                                   {El(u"ce8824To4797LT"_s, &ce8824To4797LT),
                                    El(u"ce8824To4797ST"_s, &ce8824To4797ST)})})});
    Register(Dm8824, this);
}

TDm8824::~TDm8824() { Unregister(Dm8824, this); }

void TDm8824::Rollover()
{
    // The year's exchanges: the gain they defer lives on in the new
    // property's basis, not on the form.
    EmptyRecord(io8824);
}

TDm8826::TDm8826() : TControlledDataModule(u"Dm8826"_s)
{
    CalcLayer->Build({Headers({Rec(u"FORM8826$"_s, u"io8826"_s, &io8826)})});
}

void TDm8826::Rollover()
{
    // The year's access expenditures; the unused credit carries on Form 3800.
    EmptyRecord(io8826);
}

TDm8827::TDm8827() : TControlledDataModule(u"Dm8827"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8827$"_s, u"io8827"_s, &io8827, {El(u"ce8827Available"_s, &ce8827Available)})}),
        Loose({El(u"ce8827RegTax"_s, &ce8827RegTax), El(u"ce8827Flag"_s, &ce8827Flag),
               El(u"ce8827Input1"_s, &ce8827Input1), El(u"ce8827Credit"_s, &ce8827Credit)}),
    });
    Register(Dm8827, this);
}

TDm8827::~TDm8827() { Unregister(Dm8827, this); }

void TDm8827::Rollover()
{
    RefuseWithEntries(*this, {io8827}, u"Form 8827"_s, u"minimum tax credit carryforward"_s);
}

TDm8868::TDm8868() : TControlledDataModule(u"Dm8868"_s)
{
    // The columns the returns read and write; "ID" is the program and
    // extension identifier a row is found by.
    CalcLayer->Build({
        Headers({Table(u"FORM8868$"_s, u"io8868"_s, &io8868, u"so8868"_s, &so8868,
                       {Col(u"ID"_s), Col(u"FileIt"_s), Col(u"ExtType"_s), Col(u"ExtDate"_s), Col(u"BalDue"_s),
                        Col(u"Payment5330"_s), Col(u"InitialRet"_s), Col(u"FinalRet"_s), Col(u"AcctPer"_s),
                        Col(u"FYBegin"_s), Col(u"Printed"_s), Col(u"BooksBus"_s), Col(u"Books"_s),
                        Col(u"BooksAddress"_s), Col(u"BooksCity"_s), Col(u"BooksState"_s), Col(u"BooksZip"_s),
                        Col(u"TelNo"_s), Col(u"FaxNo"_s), Col(u"NoUSAoffice"_s), Col(u"GroupNum"_s),
                        Col(u"TentTaxClc"_s), Col(u"TentTaxOvr"_s), Col(u"TentTax"_s), Col(u"PriorOverpayClc"_s),
                        Col(u"PriorOverpayOvr"_s), Col(u"PriorOverpay"_s), Col(u"EstTaxClc"_s), Col(u"EstTaxOvr"_s),
                        Col(u"EstTax"_s), Col(u"CreditsClc"_s), Col(u"CreditsOvr"_s), Col(u"Credits"_s),
                        Col(u"BalDueClc"_s), Col(u"BooksProvince"_s), Col(u"BooksCountry"_s),
                        Col(u"BooksForZip"_s),
                        // The members of a group an extension for part of the group is for.
                        Nested(u"so8868Groups"_s, nullptr, {Col(u"Name"_s), Col(u"FEIN"_s)})})}),
    });
    cs8868 = std::make_unique<Tclc8868>(so8868);
    Register(Dm8868, this);
}

TDm8868::~TDm8868() { Unregister(Dm8868, this); }

TCalcSchedule* TDm8868::GroupMembers(int row) const
{
    if (!so8868 || row < 0 || row >= so8868->RowCount() || so8868->GetEmbSchCount() == 0)
        return nullptr;
    return so8868->GetEmbSch(row, 0);
}

bool TDm8868::ForPartOfGroup(int row) const
{
    TCalcSchedule* members = GroupMembers(row);
    for (int member = 0; members && member < members->RowCount(); ++member)
        if (!IsBlank(members->GetSchItem(member, u"Name")->Text()))
            return true;
    return false;
}

QString TDm8868::GetProgAndExtID(const QString& prog)
{
    const int year = DmFed ? DmFed->ReturnYear : 0;
    if (year > 0 && year < 2023)
        return prog + u'1';
    return u"990"_s + prog;
}

void TDm8868::Rollover()
{
    static const QStringList kept = {u"ID"_s,          u"BooksBus"_s,     u"Books"_s,       u"BooksAddress"_s,
                                     u"BooksCity"_s,   u"BooksState"_s,   u"BooksZip"_s,    u"BooksProvince"_s,
                                     u"BooksCountry"_s, u"BooksForZip"_s, u"TelNo"_s,       u"FaxNo"_s,
                                     u"NoUSAoffice"_s, u"GroupNum"_s};
    // The form of 2023 names its rows by return, the forms before it by
    // program and extension: next year's row must be found by next year's name.
    const int nextYear = DmFed && DmFed->ReturnYear > 0 ? DmFed->ReturnYear + 1 : 0;
    const bool renamed = nextYear == 0 || nextYear >= 2023;
    const auto hasRow = [this](const QString& id) { return cs8868->FindProgAndExtPage(id) >= 0; };
    for (int row = 0; row < so8868->RowCount(); ++row) {
        so8868->ClearIndexedRecord(row, kept, false);
        TCalcRow* r = so8868->Row(row);
        if (!r->Extra().isEmpty()) {
            r->Extra() = QJsonObject();
            so8868->MarkModified();
        }
        ICalcElement* id = so8868->GetSchItem(row, u"ID");
        if (!renamed)
            continue;
        for (const QString& prog : {QString(), u"T"_s})
            if (id->Text() == prog + u'1' && !hasRow(u"990"_s + prog)) {
                id->SetText(u"990"_s + prog);
                break;
            }
    }
    so8868->Pack({u"ID"_s});
}

TDm8936::TDm8936() : TControlledDataModule(u"Dm8936"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8936$"_s, u"io8936"_s, &io8936),
                 Rec(u"FORM8936VEH$"_s, u"io8936Veh"_s, &io8936Veh),
                 Rec(u"FORM8936CARS$"_s, u"io8936Cars"_s, &io8936Cars)}),
    });
}

void TDm8936::Rollover()
{
    // Vehicles placed in service in the year; the unused credit carries on Form 3800.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8936, io8936Veh, io8936Cars})
        EmptyRecord(record);
}

TDm8941::TDm8941() : TControlledDataModule(u"Dm8941"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8941$"_s, u"io8941"_s, &io8941, {El(u"ce8941CreditEntered"_s, &ce8941CreditEntered)}),
                 Rec(u"FORM8941SCH$"_s, u"io8941Sch"_s, &io8941Sch)}),
        Loose({El(u"ce8941Credit"_s, &ce8941Credit)}),
    });
    Register(Dm8941, this);
}

TDm8941::~TDm8941() { Unregister(Dm8941, this); }

void TDm8941::Rollover()
{
    // The year's premiums and employees.
    EmptyRecord(io8941);
    EmptyRecord(io8941Sch);
}

TDm8949::TDm8949() : TControlledDataModule(u"Dm8949"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM8949INPUT$"_s, u"io8949Input"_s, &io8949Input),
                 Rec(u"FORM8949$"_s, u"io8949"_s, &io8949)}),
    });
}

void TDm8949::Rollover()
{
    // The year's sales and exchanges.
    EmptyRecord(io8949Input);
    EmptyRecord(io8949);
}

void TDm8949::BumpDates()
{
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8949Input, io8949})
        BumpKeptTableDates(record, {u"DateAcq"_s, u"Sold"_s});
}

TDm8995::TDm8995() : TControlledDataModule(u"Dm8995"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"QBI$"_s, u"ioQBI"_s, &ioQBI,
                     {El(u"ce8995QBI"_s, &ce8995QBI), El(u"ce8995QBILossCO"_s, &ce8995QBILossCO),
                      El(u"ce8995REIT"_s, &ce8995REIT), El(u"ce8995REITLossCO"_s, &ce8995REITLossCO)}),
                 Rec(u"QBISCH$"_s, u"ioQBISch"_s, &ioQBISch)}),
        Loose({El(u"ce8995Input1"_s, &ce8995Input1), El(u"ce8995Input2"_s, &ce8995Input2),
               El(u"ce8995CapGain1"_s, &ce8995CapGain1), El(u"ce8995CapGain2"_s, &ce8995CapGain2),
               El(u"ce8995QualDiv"_s, &ce8995QualDiv), El(u"ce8995TaxableIncome"_s, &ce8995TaxableIncome),
               El(u"ce8995NetCapGain"_s, &ce8995NetCapGain), El(u"ce8995IncomeLimit"_s, &ce8995IncomeLimit),
               El(u"ce8995Deduction"_s, &ce8995Deduction), El(u"ce8995QBILossNext"_s, &ce8995QBILossNext),
               El(u"ce8995REITLossNext"_s, &ce8995REITLossNext)}),
    });
    Register(Dm8995, this);
}

TDm8995::~TDm8995() { Unregister(Dm8995, this); }

void TDm8995::Rollover()
{
    RefuseKeptAsRead(*this, {ioQBI, ioQBISch}, u"Form 8995"_s, u"qualified business loss carryforward"_s);
    RefuseWithEntries(*this, {ioQBISch}, u"Form 8995"_s, u"qualified business loss carryforward"_s);
    // A net loss of either kind, after the loss carried in, is next year's carryforward.
    const auto lossOf = [](const ICalcElement* income, const ICalcElement* carriedIn) {
        const qint64 net = income->AsAmount() - carriedIn->AsAmount();
        return net < 0 ? -net : 0;
    };
    const qint64 qbiLoss = lossOf(ce8995QBI, ce8995QBILossCO);
    const qint64 reitLoss = lossOf(ce8995REIT, ce8995REITLossCO);
    EmptyRecord(ioQBI);
    if (qbiLoss > 0)
        ce8995QBILossCO->SetAmount(qbiLoss);
    if (reitLoss > 0)
        ce8995REITLossCO->SetAmount(reitLoss);
    if (qbiLoss > 0 || reitLoss > 0)
        ioQBI->MarkModified();
}

TDmSchK1::TDmSchK1() : TControlledDataModule(u"DmSchK1"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"PSK1$"_s, u"ioPSK1"_s, &ioPSK1), Rec(u"ETK1$"_s, u"ioETK1"_s, &ioETK1)}),
    });
    Register(DmSchK1, this);
}

TDmSchK1::~TDmSchK1() { Unregister(DmSchK1, this); }

void TDmSchK1::CalcTotals() {}

void TDmSchK1::Rollover()
{
    EmptyRecord(ioPSK1);
    EmptyRecord(ioETK1);
}

TDmFed::TDmFed() : TControlledDataModule(u"DmFed"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"EFILE$"_s, u"ioEFileResponsibility"_s, &ioEFileResponsibility),
                 // One row per PDF file attached to a return: the return it goes with ("990",
                 // "990T", "8868"), the preparer's description (the IRS reads it), the file.
                 Table(u"PDFFILES$"_s, u"ioPDFFiles"_s, &ioPDFFiles, u"soPDFFiles"_s, &soPDFFiles,
                       {Col(u"Prog"_s), Col(u"Description"_s), Col(u"FileName"_s)}),
                 // One row per submission made of the return: what was filed ("990",
                 // "990EZ", "990N", "990T", "8868"), when, its submission id, the package
                 // written and its state ("Prepared" until an acknowledgement says more).
                 Table(u"TRANSHISTORY$"_s, u"ioTransHistory"_s, &ioTransHistory, u"soTransHistory"_s,
                       &soTransHistory,
                       {Col(u"Kind"_s), Col(u"Date"_s), Col(u"SubmissionId"_s), Col(u"Package"_s),
                        Col(u"Status"_s)}),
                 Rec(u"EFILESIGN$"_s, u"ioEFileSign"_s, &ioEFileSign,
                     {El(u"ceEFileIt"_s, &ceEFileIt), El(u"ceEFOfficerFirst"_s, &ceEFOfficerFirst),
                      El(u"ceEFOfficerLast"_s, &ceEFOfficerLast), El(u"ceEFOfficerTitle"_s, &ceEFOfficerTitle),
                      El(u"ceEFOfficerPIN"_s, &ceEFOfficerPIN), El(u"ceEFOfficerEMail"_s, &ceEFOfficerEMail),
                      El(u"ceEFSignatureDate"_s, &ceEFSignatureDate), El(u"ceEFIN"_s, &ceEFIN),
                      El(u"ceEFEROPIN"_s, &ceEFEROPIN), El(u"ceEFSignatureOption"_s, &ceEFSignatureOption),
                      El(u"ceEFPayByWithdrawal"_s, &ceEFPayByWithdrawal),
                      El(u"ceEFOfficerPhone"_s, &ceEFOfficerPhone), El(u"ceEFSignFirst"_s, &ceEFSignFirst),
                      El(u"ceEFSignLast"_s, &ceEFSignLast), El(u"ceEFSignSSN"_s, &ceEFSignSSN),
                      El(u"ceEFPrepDate"_s, &ceEFPrepDate), El(u"ceEFIRSRespParty"_s, &ceEFIRSRespParty),
                      El(u"ceEFTaxpayerPIN"_s, &ceEFTaxpayerPIN)}),
                 // One row per note; "FormID" keys it, "Group" gathers the notes of one purpose.
                 Table(u"NOTES$"_s, u"ioNotes"_s, &ioNotes, u"soNotes"_s, &soNotes,
                       {Col(u"FormID"_s), Col(u"Group"_s), Col(u"Description"_s), Col(u"LineRef"_s),
                        Col(u"RegRef"_s), Col(u"Amount1"_s), Col(u"Amount2"_s), Col(u"Explanation"_s)})}),
        Loose({El(u"ceNameOnReturn"_s, &ceNameOnReturn), El(u"ceFEIN"_s, &ceFEIN),
               El(u"ceefPYIncome"_s, &ceefPYIncome)}),
    });
    Register(DmFed, this);
}

TDmFed::~TDmFed() { Unregister(DmFed, this); }

void TDmFed::RolloverEFile()
{
    EmptyRecord(ioPDFFiles);
    EmptyRecord(ioTransHistory);
    // A signature is given for one return: next year's is signed anew.
    BlankOutElements({ceEFOfficerPIN, ceEFSignatureDate, ceEFEROPIN, ceEFPayByWithdrawal});
}

QString TDmFed::BumpupFriday415(const QString& due) const { return BumpupFriday415Rule(due); }

QString TDmFed::BumpupDueDateForHurricaneToNextYear(const QString& due, bool useHurricaneDueDate) const
{
    return useHurricaneDueDate ? PostponeForDisaster(due, GenInfo.State) : due;
}

QString TDmFed::BumpupDueDateForCoronaVirus(const QString& due) const { return PostponeForCoronaVirus(due); }

bool TDmFed::QualifiesForFEMAFilingRelief(int returnYear) const
{
    return DisasterReliefCoversFilingSeason(GenInfo.State, returnYear);
}

// ---------------------------------------------------------------- general information

void TGenInfo::SetCorpInfo(const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                           const QString& fifth)
{
    Name = name;
    Name2 = name2;
    EIN = ein;
    Fourth = fourth;
    Fifth = fifth;
}

void TGenInfo::SetTpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn)
{
    TpFirst = first;
    TpLast = last;
    TpNameLine = nameLine;
    TpSSN = ssn;
}

void TGenInfo::SetSpInfo(const QString& first, const QString& last, const QString& nameLine, const QString& ssn)
{
    SpFirst = first;
    SpLast = last;
    SpNameLine = nameLine;
    SpSSN = ssn;
}

void TGenInfo::SetAddress(const QString& addr, const QString& city, const QString& state, const QString& zip,
                          const QString& foreignProvince, const QString& foreignCountry, const QString& foreignZip)
{
    Address = addr;
    City = city;
    State = state;
    Zip = zip;
    ForeignProvince = foreignProvince;
    ForeignCountry = foreignCountry;
    ForeignZip = foreignZip;
}

void TGenInfo::SetFYDates(const QDate& begin, const QDate& end)
{
    FYBegin = begin;
    FYEnd = end;
}

// ---------------------------------------------------------------- creation

namespace {

struct TFederalForm {
    const char16_t* Layer;
    std::function<std::unique_ptr<TControlledDataModule>()> Make;
};

template <class T>
std::unique_ptr<TControlledDataModule> Make()
{
    return std::make_unique<T>();
}

const std::vector<TFederalForm>& FederalFormList()
{
    static const std::vector<TFederalForm> list = {
        {u"DmSchD", Make<TDmSchD>}, {u"Dm1041SchI", Make<TDm1041SchI>}, {u"Dm1116", Make<TDm1116>},
        {u"Dm2220", Make<TDm2220>}, {u"Dm2439", Make<TDm2439>},         {u"Dm3468", Make<TDm3468>},
        {u"Dm3800", Make<TDm3800>}, {u"Dm4136", Make<TDm4136>},         {u"Dm4255", Make<TDm4255>},
        {u"Dm4562", Make<Tdm4562>}, {u"Dm4626", Make<TDm4626>},         {u"Dm4684", Make<TDm4684>},
        {u"Dm4797", Make<TDm4797>}, {u"Dm4952", Make<TDm4952>},         {u"Dm6252", Make<TDm6252>},
        {u"Dm6765", Make<TDm6765>}, {u"Dm8283", Make<TDm8283>},         {u"Dm8801", Make<TDm8801>},
        {u"Dm8824", Make<TDm8824>}, {u"Dm8826", Make<TDm8826>},         {u"Dm8827", Make<TDm8827>},
        {u"Dm8868", Make<TDm8868>}, {u"Dm8936", Make<TDm8936>},         {u"Dm8941", Make<TDm8941>},
        {u"Dm8949", Make<TDm8949>}, {u"Dm8995", Make<TDm8995>},         {u"DmSchK1", Make<TDmSchK1>},
        {u"DmFed", Make<TDmFed>},   {u"Dm3115", Make<TDm3115>},
        {u"DmSchM3", Make<TDmSchM3>},
    };
    return list;
}

std::vector<std::unique_ptr<TControlledDataModule>>& Created()
{
    static std::vector<std::unique_ptr<TControlledDataModule>> created;
    return created;
}

}  // namespace

void CreateFederalForms()
{
    // A module already there (a test's own, or one a module library brought)
    // keeps its layer: two layers of one name would split the records kept for it.
    for (const TFederalForm& form : FederalFormList())
        if (!FindCalcLayer(QStringView(form.Layer)))
            Created().push_back(form.Make());
    RegisterFederalPrintPages();
}

void FreeFederalForms()
{
    // Last made, first freed: the returns carry each one's records again as it goes.
    auto& created = Created();
    while (!created.empty())
        created.pop_back();
}
