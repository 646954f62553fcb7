/*
 * Builds election statements from yes/no answers held in DmFed. Each public election hands
 * Statement its answer element, title, regulation and wording. Statement gives nothing unless the
 * answer reads "Y"; otherwise it puts the taxpayer's name, address and EIN lines before the
 * wording. Covering adds the preparer's description of what the election covers as a second
 * paragraph when one was entered. MadeElections drops the elections not made and keeps the rest in
 * the order given.
 */
#include "host/fedforms/UserElections.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

bool Made(const TCalcElement* answer)
{
    // Case and surrounding spaces don't matter: "y" and " Y " both count as made. An empty answer,
    // any other text or a null element does not. Taxpayer reads DmFed's GenInfo and is reached
    // only after this check passes.
    return DmFed && answer && answer->Text().trimmed().compare(u"Y"_s, Qt::CaseInsensitive) == 0;
}

// The taxpayer as the regulations ask the statement to name it.
QStringList Taxpayer()
{
    const TGenInfo& info = DmFed->GenInfo;
    QStringList lines;
    // Blank names are skipped, so a taxpayer with a single name gets a single name line.
    for (const QString& name : {info.Name, info.Name2})
        if (!name.trimmed().isEmpty())
            lines << name.trimmed();
    QStringList place;
    for (const QString& part : {info.City, info.State, info.ForeignProvince})
        if (!part.trimmed().isEmpty())
            place << part.trimmed();
    // City, state and foreign province are joined by commas, then each postal code follows after a
    // space: city "A", state "B" and ZIP "1" give "A, B 1". Blank parts leave no stray comma.
    QString cityLine = place.join(u", "_s);
    for (const QString& code : {info.Zip, info.ForeignZip})
        if (!code.trimmed().isEmpty())
            cityLine += u' ' + code.trimmed();
    // The street, the place line and the foreign country each make a line only when not blank; the
    // EIN line comes last.
    for (const QString& line : {info.Address, cityLine.trimmed(), info.ForeignCountry})
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    if (!info.EIN.trimmed().isEmpty())
        lines << u"EIN: "_s + info.EIN.trimmed();
    return lines;
}

// The statement of an election made: the taxpayer, then what is elected.
std::optional<TElectionStatement> Statement(const TCalcElement* answer, const QString& title,
                                            const QString& regulationRef, const QStringList& election)
{
    if (!Made(answer))
        return std::nullopt;
    // The taxpayer's lines come before the election's paragraphs.
    return TElectionStatement{title, regulationRef, Taxpayer() + election};
}

// An election's words, then what it covers when the preparer named it.
QStringList Covering(const QString& election, const QString& lead, const TCalcElement* covered)
{
    QStringList lines{election};
    // With no description entered, the election stands as its one paragraph.
    if (const QString what = covered->Text().trimmed(); !what.isEmpty())
        lines << lead + what;
    return lines;
}

}  // namespace

std::optional<TElectionStatement> DeMinimisElection()
{
    // With no DmFed a null answer is passed, which Made refuses, so there is no statement.
    return Statement(DmFed ? DmFed->ceElectDeMinimis : nullptr,
                     u"Section 1.263(a)-1(f) de minimis safe harbor election"_s,
                     u"Treas. Reg. section 1.263(a)-1(f)"_s,
                     {u"The taxpayer is making the de minimis safe harbor election under Treas. Reg. section "
                      u"1.263(a)-1(f)."_s});
}

std::optional<TElectionStatement> RealProperty179fElection()
{
    // DmFed is checked here, not only in Made, because building the Covering argument reads
    // DmFed's property element before Statement runs.
    return DmFed ? Statement(DmFed->ceElect179f,
                             u"Section 179(f) election to treat qualified real property as section 179 property"_s,
                             u"IRC section 179(f)"_s,
                             Covering(u"The taxpayer elects under section 179(f) to treat qualified real property as "
                                      u"section 179 property."_s,
                                      u"The election covers: "_s, DmFed->ceElect179fProperty))
                 : std::nullopt;
}

std::optional<TElectionStatement> SmallTaxpayerElection()
{
    return DmFed ? Statement(DmFed->ceElectSmallTaxpayer,
                             u"Section 1.263(a)-3(h) Safe Harbor Election for Small Taxpayers"_s,
                             u"Treas. Reg. section 1.263(a)-3(h)"_s,
                             Covering(u"The taxpayer is making the safe harbor election for small taxpayers under "
                                      u"Treas. Reg. section 1.263(a)-3(h) for each eligible building property "
                                      u"described below."_s,
                                      u"Eligible building property: "_s, DmFed->ceElectSmallTaxpayerBuildings))
                 : std::nullopt;
}

std::optional<TElectionStatement> CapitalizeRepairsElection()
{
    return Statement(DmFed ? DmFed->ceElectCapRepairs : nullptr, u"Section 1.263(a)-3(n) Election"_s,
                     u"Treas. Reg. section 1.263(a)-3(n)"_s,
                     {u"The taxpayer is making the election to capitalize repair and maintenance costs under Treas. "
                      u"Reg. section 1.263(a)-3(n)."_s});
}

QList<TElectionStatement> MadeElections(std::initializer_list<std::optional<TElectionStatement>> elections)
{
    QList<TElectionStatement> made;
    for (const auto& election : elections)
        if (election)
            made << *election;
    return made;
}

QList<TElectionStatement> OtherCommonElections()
{
    // Only these two, the small taxpayer election first. The de minimis and 179(f) elections are
    // read through their own calls.
    return MadeElections({SmallTaxpayerElection(), CapitalizeRepairsElection()});
}
