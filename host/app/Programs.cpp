#include "host/app/Programs.h"

using namespace Qt::StringLiterals;

const std::vector<TProgramInfo>& ProgramTable()
{
    // The programs this host knows. Only the corporation, depreciation and
    // exempt-organization programs ship a module; the others are listed so a
    // client of their type gets a clear "not installed" instead of nothing.
    static const std::vector<TProgramInfo> table = {
        {prCorporation, u"Corporation"_s, u'C', u"Rastin24"_s, u'C'},
        {prSCorporation, u"S Corporation"_s, u'S', QString(), u'S'},
        {prIndividual, u"Individual"_s, u'I', QString(), u'I'},
        {prPartnership, u"Partnership"_s, u'P', QString(), u'P'},
        {prFiduciary, u"Fiduciary"_s, u'F', QString(), u'F'},
        {prDepreciation, u"Depreciation"_s, u'D', u"Skarbo24"_s, QChar()},
        {prExempt, u"Exempt Organization"_s, u'N', u"Velmo24"_s, u'E'},
        // The manager is the host's own program: no module, no data file.
        {prManager, u"Client Manager"_s, QChar(), QString(), QChar()},
        {prManagerBE, u"Client Manager"_s, QChar(), QString(), QChar()},
    };
    return table;
}

const TProgramInfo* FindProgram(int number)
{
    for (const TProgramInfo& program : ProgramTable())
        if (program.Number == number)
            return &program;
    return nullptr;
}

int ProgramOfClientType(QChar clientType)
{
    // Client types are stored in upper case; an older permanent file may
    // carry a lower-case letter, which means the same client type.
    const QChar type = clientType.toUpper();
    if (type.isNull())
        return 0;
    for (const TProgramInfo& program : ProgramTable())
        if (program.ClientType == type)
            return program.Number;
    return 0;
}

QString ShippedClientTypes()
{
    QString types;
    for (const TProgramInfo& program : ProgramTable())
        if (!program.ClientType.isNull() && !program.ModuleName.isEmpty())
            types += program.ClientType;
    return types;
}
