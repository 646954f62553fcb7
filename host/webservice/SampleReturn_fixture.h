#pragma once
// A small e-file return the way a module writes one: a return header with
// the filer, the originator and the tax period, and a form of as many lines
// as asked, written through the helpers.

#include "host/webservice/WsMEFReturn.h"

struct TSampleFiler {
    QString EIN = QStringLiteral("12-3456789");
    QString Name = QStringLiteral("Smith & Sons <Foundation> \u201cCaf\u00e9\u201d");
    QString EFIN = QStringLiteral("123456");
    QString ReturnType = QStringLiteral("990");
    int TaxYear = 2023;
    QString Begin = QStringLiteral("01/01/2023");
    QString End = QStringLiteral("12/31/2023");
    bool WriteHeader = true;
};

class TSampleReturn : public TxmlMEFReturn {
public:
    // lines: the lines of the form; each line writes about ten elements.
    explicit TSampleReturn(TSampleFiler filer = {}, int lines = 3);
    void GenFormList() override;
    TSampleFiler Filer;
    int Lines;
};
