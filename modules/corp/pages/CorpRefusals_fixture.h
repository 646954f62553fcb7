#pragma once
// What every corporation page owes a preparer who types an amount that is
// no number: the entry refused on leaving the field with one message that
// names the field, the amount before it kept, and the entry taken once it
// is put right.

#include <QString>

#include <initializer_list>

class TDemoPageBed;
class TMessageCatcher;

struct TCorpRefusal {
    const char16_t* Edit;
    const char16_t* Field;  // what the message names
};

// For each edit of the page shown: good typed first, then a garbled amount
// left with Tab, then good again. A test fails for each step that goes otherwise.
void ExpectNumbersRefused(TDemoPageBed& bed, TMessageCatcher& refused, const QString& good,
                          std::initializer_list<TCorpRefusal> cases);
