#pragma once
// The elections made with the return on the Common Elections dialog (DmFed's
// "USERELECTIONS$"), as the statements that make them: the printed
// statement and the e-file note say the same words, so both read them here.
//
// An election statement names the taxpayer (name, address, identifying
// number) and says which election is made; the repair regulations'
// elections are titled as Treas. Reg. 1.263(a)-1(f)(5), 1.263(a)-3(h)(6)
// and 1.263(a)-3(n)(2) require. An election not made has no statement.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

struct TElectionStatement {
    QString Title;          // the statement's title (the e-file note's description)
    QString RegulationRef;  // the section of the law or regulation it is made under
    QStringList Lines;      // the statement, a paragraph a line
    // The statement as one text: the paragraphs one after another.
    QString Text() const { return Lines.join(u' '); }
};

// The de minimis safe harbor election, when the preparer made it.
std::optional<TElectionStatement> DeMinimisElection();
// The section 179(f) election for qualified real property, when made.
std::optional<TElectionStatement> RealProperty179fElection();
// The safe harbor election for small taxpayers, with the buildings it is
// applied to, when made.
std::optional<TElectionStatement> SmallTaxpayerElection();
// The election to capitalize repair and maintenance costs, when made.
std::optional<TElectionStatement> CapitalizeRepairsElection();
// The statements of the elections made, in order: those not made left out.
QList<TElectionStatement> MadeElections(std::initializer_list<std::optional<TElectionStatement>> elections);
// The elections of the dialog without a statement of their own on the
// return (all but the de minimis safe harbor and section 179(f)), made, in
// the dialog's order.
QList<TElectionStatement> OtherCommonElections();
