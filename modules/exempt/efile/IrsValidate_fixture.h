#pragma once
// Checks of a written return against the public IRS material of
// ../shared/irs-reference:
//
// - ValidateReturn: the whole return (header and every document) against
//   the schemas of its return type and version. A 990 or 990-EZ of 2022 and
//   later against the complete 2022v5.0 package, with only its
//   returnVersion set to the package's (the later packages are not public;
//   the IRS's stylesheets of 2023 to 2025 read the same 990 and 990-EZ
//   elements); one of 2020 or 2021 against that version's own forms and
//   schedules, with the 2022 header and types. A 990-T against the 2022
//   990-T schemas with the 2022 types; of a later year, the elements the IRS
//   added to the 990-T since are taken out first, each by name from a fixed
//   list that says when it came. No public schema holds the 990-N or the
//   8868: those say so in Unavailable.
// - XPathProblems: every element the return writes under a form (its path
//   from the form's root) must be known to the IRS xpath table, and the
//   elements the table dates after 2015 must stand in the form's line order
//   among their neighbours. Elements the IRS added or renamed after 2019,
//   which the table cannot know, are left out of this check.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TIrsCheck {
    QStringList Errors;    // the schema's complaints
    QStringList Stripped;  // "IRS990T/ElectivePaymentInd (from 2023)": what went, once each
    QString Unavailable;   // why nothing was validated (no schema for the type, no package)
};

TIrsCheck ValidateReturn(const QByteArray& returnXml);

// The first `tag` document of the written return ("IRS990ScheduleA",
// "AffiliatedGroupSchedule") validated alone against its schema of the 2022
// package: `xsd` under the package's folder, "TEGE/Common/<tag>/<tag>.xsd"
// when empty. Empty when all is well or when the package is not there;
// "no <tag>" when the return has no such document.
QStringList SectionSchemaErrors(const QByteArray& returnXml, const QString& tag, const QString& xsd = {});

// Problems of the elements under the first element `formTag` ("IRS990",
// "IRS990EZ", "IRS990ScheduleO"): paths the xpath table does not know, and
// later elements out of line order. Empty when all is well.
QStringList XPathProblems(const QByteArray& returnXml, const QString& formTag);

// The elements under the first element `formTag` ("IRS990", "IRS8868") whose
// names the IRS's display stylesheet of that form and tax year (2023 to
// 2025) never reads, sorted, once each: names the IRS no longer knows.
QStringList NamesTheIrsDoesNotRead(const QByteArray& returnXml, const QString& formTag, int year);

// The text of the first element of that local name, "" when none.
QString FirstText(const QByteArray& xml, const QString& localName);
// The local names of the children of the first element `parent`, in order.
QStringList ChildNames(const QByteArray& xml, const QString& parent);
