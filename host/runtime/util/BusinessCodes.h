#pragma once
// Principal business activity codes: the six-digit codes of the IRS return
// instructions, based on the North American Industry Classification System.

#include <QString>

#include <vector>

struct TBusinessCode {
    const char* Code;
    const char* Description;
};

// Every code in code order.
const std::vector<TBusinessCode>& BusinessCodes();

// The code's description, "" for a code that is not listed.
QString BusinessCodeDescription(const QString& code);

// Six digits: what a business-code entry must be when it is not empty.
bool IsBusinessCodeText(const QString& code);
