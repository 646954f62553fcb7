#include "host/fedforms/print/F4684Print.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F4684_Page2Class(u"TFmz46842", [](QWidget* parent) -> QWidget* { return new TFmz46842(parent); });
const TFedPrintClass F4684_PonziClass(u"TFmz4684Ponzi",
                                      [](QWidget* parent) -> QWidget* { return new TFmz4684Ponzi(parent); });

void F4684_AddPage(const QString& description, const QString& pageClass, std::function<void(TQoformInfo*)> onPrint,
                   const std::function<TQoformInfo*(TQoformInfo*)>& linkForm)
{
    TfiList& list = TfiList::GetInstance();
    auto* info = new TQoformInfo;
    info->Kind = pkForm;
    info->Description = description;
    info->Hint = u"Casualties and Thefts"_s;
    info->PageForm = pageClass;
    info->OnPrint = std::move(onPrint);
    info->OnGetLinkForm = linkForm;
    list.AddTemp(info);
    list.AddTempToList();
}

}  // namespace

TFmz46842::TFmz46842(QWidget* parent)
    : TFmzPage(parent, u"4684 p2"_s, 2020, u"Form 4684"_s, u"Casualties and Thefts"_s, u"Page 2"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Section B"_s, u"Business and Income-Producing Property"_s);
    l.Part(u"Part I"_s, u"Casualty or Theft Gain or Loss"_s);
    l.Lines(u"19"_s, u"Description of the property (type, location and date acquired)"_s, {Slot(sLine19)});
    l.Columns({u"Property A"_s}, 118);
    l.Amount(u"20"_s, u"Cost or adjusted basis of each property"_s, Slot(sLine20));
    l.Amount(u"21"_s, u"Insurance or other reimbursement (whether or not you filed a claim)"_s, Slot(sLine21));
    l.Note(u"Note: If line 20 is more than line 21, skip line 22."_s);
    l.Amount(u"22"_s, u"Gain from casualty or theft. If line 21 is more than line 20, enter the difference here "
                      u"and skip lines 23 through 27 for that column"_s,
             Slot(sLine22));
    l.Amount(u"23"_s, u"Fair market value before casualty or theft"_s, Slot(sLine23));
    l.Amount(u"24"_s, u"Fair market value after casualty or theft"_s, Slot(sLine24));
    l.Amount(u"25"_s, u"Subtract line 24 from line 23"_s, Slot(sLine25));
    l.Amount(u"26"_s, u"Enter the smaller of line 20 or line 25 (line 20 when the property was totally destroyed "
                      u"by casualty or lost from theft)"_s,
             Slot(sLine26));
    l.Amount(u"27"_s, u"Subtract line 21 from line 26. If zero or less, enter -0-"_s, Slot(sLine27));
    l.Amount(u"28"_s, u"Casualty or theft loss. Add the amounts on line 27"_s, Slot(sLine28));
    l.Part(u"Part II"_s, u"Summary of Gains and Losses (from separate Parts I)"_s);
    l.Columns({u"(b)(i) Trade, business, rental or royalty property"_s, u"(b)(ii) Income-producing property"_s,
               u"(c) Gains includible in income"_s},
              118);
    l.Note(u"Casualty or Theft of Property Held One Year or Less"_s);
    l.Amounts(u"29"_s, u"Casualties or thefts held one year or less"_s, {QString(), QString(), QString()});
    l.Amounts(u"30"_s, u"Totals. Add the amounts on line 29"_s, {QString(), QString(), QString()});
    l.Amounts(u"31"_s, u"Combine line 30, columns (b)(i) and (c): net gain or (loss), to Form 4797, line 14"_s,
              {QString(), QString(), QString()});
    l.Amounts(u"32"_s, u"The amount from line 30, column (b)(ii)"_s, {QString(), QString(), QString()});
    l.Note(u"Casualty or Theft of Property Held More Than One Year"_s);
    l.Amounts(u"33"_s, u"Casualty or theft gains from Form 4797, line 32"_s, {QString(), QString(), QString()});
    l.Amounts(u"34"_s, u"Property A"_s, {Slot(sLine34Loss), QString(), Slot(sLine34Gain)});
    l.Amounts(u"35"_s, u"Total losses. Add amounts on line 34, columns (b)(i) and (b)(ii)"_s,
              {Slot(sLine35), QString(), QString()});
    l.Amounts(u"36"_s, u"Total gains. Add lines 33 and 34, column (c)"_s, {QString(), QString(), Slot(sLine36)});
    l.Columns(1, 118);
    l.Amount(u"37"_s, u"Add amounts on line 35, columns (b)(i) and (b)(ii)"_s, Slot(sLine37));
    l.Amount(u"38a"_s, u"The loss on line 37 is more than the gain on line 36: combine line 35, column (b)(i) and "
                       u"line 36; net gain or (loss), to Form 4797, line 14"_s,
             Slot(sLine38a));
    l.Amount(u"39"_s, u"The loss on line 37 is less than or equal to the gain on line 36: combine lines 36 and 37, "
                      u"to Form 4797, line 3"_s,
             Slot(sLine39));
    BoldAll();
}

TFmz4684Ponzi::TFmz4684Ponzi(QWidget* parent)
    : TFmzPage(parent, u"4684 p3"_s, 2020, u"Form 4684"_s, u"Casualties and Thefts"_s, u"Page 3"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Section C"_s, u"Theft Loss Deduction for Ponzi-Type Investment Scheme"_s);
    l.Part(u"Part I"_s, u"Computation of Deductible Theft Loss Pursuant to the Safe Harbor Procedure"_s);
    l.Columns(1, 118);
    const std::pair<int, const char16_t*> lines[] = {
        {40, u"Initial investment"},
        {41, u"Subsequent investments"},
        {42, u"Income reported on your tax returns for tax years prior to the discovery year"},
        {43, u"Add lines 40, 41 and 42"},
        {44, u"Withdrawals for all years"},
        {45, u"Subtract line 44 from line 43. This is your total qualified investment"},
        {46, u"Enter 0.95 (95%) with no potential third-party recovery, 0.75 (75%) with one"},
        {47, u"Multiply line 46 by line 45"},
        {48, u"Actual recovery"},
        {49, u"Potential insurance/Securities Investor Protection Corporation (SIPC) recovery"},
        {50, u"Add lines 48 and 49"},
        {51, u"Deductible theft loss. Subtract line 50 from line 47. If zero or less, enter -0-"},
    };
    for (const auto& [line, caption] : lines)
        l.Amount(QString::number(line), QString::fromUtf16(caption), Slot(LineSlot(line)));
    BoldAll();
}

void PrintPrepare46842(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    const bool inUse = Dm4684 && Dm4684->GetInUse();
    if (!inUse && !all)
        return;
    F4684_AddPage(u"Form 4684 Page 2"_s, u"TFmz46842"_s,
                  inUse ? std::function<void(TQoformInfo*)>(&Print46842Print)
                        : [](TQoformInfo*) { ClearFedPrintSlots(); },
                  linkForm);
}

void PrintPrepare4684Ponzi(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all)
        F4684_AddPage(u"Form 4684 Section C"_s, u"TFmz4684Ponzi"_s, [](TQoformInfo*) { ClearFedPrintSlots(); },
                      linkForm);
}

void Print46842Print(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    // A casualty taken out after the list was made must not go out as an
    // empty form that looks like the return's.
    if (!Dm4684 || !Dm4684->GetInUse())
        throw Exception(u"The casualty printed on \"%1\" is no longer in the return"_s.arg(
            sender ? sender->Description : u"Form 4684 Page 2"_s));
    const TDm4684& m = *Dm4684;
    const std::pair<int, const ICalcElement*> figures[] = {
        {TFmz46842::sLine20, m.ce4684Line20},     {TFmz46842::sLine21, m.ce4684Line21},
        {TFmz46842::sLine22, m.ce4684Line22},     {TFmz46842::sLine23, m.ce4684Line23},
        {TFmz46842::sLine24, m.ce4684Line24},     {TFmz46842::sLine25, m.ce4684Line25},
        {TFmz46842::sLine26, m.ce4684Line26},     {TFmz46842::sLine27, m.ce4684Line27},
        {TFmz46842::sLine28, m.ce4684Line28},     {TFmz46842::sLine34Loss, m.ce4684Line28},
        {TFmz46842::sLine34Gain, m.ce4684TotGain}, {TFmz46842::sLine35, m.ce4684Line28},
        {TFmz46842::sLine36, m.ce4684TotGain},    {TFmz46842::sLine37, m.ce4684Line28},
        {TFmz46842::sLine38a, m.ce4684To4797Loss}, {TFmz46842::sLine39, m.ce4684To4797Gain},
    };
    for (const auto& [slot, value] : figures)
        PutAmount(slot, value);
}
