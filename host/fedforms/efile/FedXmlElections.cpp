#include "host/fedforms/efile/FedXmlElections.h"

#include "host/fedforms/FederalForms.h"

using namespace Qt::StringLiterals;

void TxmElectionNotes::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    FStatements = Statements();
}

void TxmElectionNotes::GenXMLItem(int index)
{
    if (index < 0 || index >= FStatements.size())
        return;
    const TElectionStatement& s = FStatements[index];
    if (DmFed) {
        AddBusName(u"BusinessName"_s, DmFed->GenInfo.Name, DmFed->GenInfo.Name2);
        AddEIN(u"EIN"_s, DmFed->GenInfo.EIN);
    }
    AddIt(u"RegulationReferenceTxt"_s, s.RegulationRef);
    AddIt(u"Desc"_s, s.Title);
    AddIt(u"AttachmentInformationSmllDesc"_s, s.Text());
}

QList<TElectionStatement> TDeMinimusNote::Statements() const { return MadeElections({DeMinimisElection()}); }

QList<TElectionStatement> TxmCommonElections::Statements() const
{
    return MadeElections({RealProperty179fElection()}) + OtherCommonElections();
}
