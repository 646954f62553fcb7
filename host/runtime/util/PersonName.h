#pragma once
// A person's name as preparers type it in one field ("Ms. Ann Lee, Treasurer",
// "Dana Reyes", "John Smith Jr."), taken apart where a form or a letter needs
// its parts: the given names and the family name of an e-file signature, the
// courtesy title and family name of a letter's greeting.

#include <QString>

struct TPersonName {
    QString Courtesy;  // "Ms.", "Dr.": as typed, "" when none
    QString First;     // the given names and initials
    QString Last;      // the family name
    QString Suffix;    // "Jr.", "III": as typed, "" when none

    // What follows a comma is the person's office ("Treasurer") unless it is
    // a suffix (", Jr."): the office is no part of the name. A single word is
    // a family name.
    static TPersonName Parse(const QString& text);

    // The family name with its suffix, as a last-name field holds it.
    QString LastWithSuffix() const;
    // The name a letter greets: the courtesy title and family name ("Ms.
    // Lee"); without a courtesy title, the name as written ("Ann Lee").
    QString Salutation() const;
};
